#!/usr/bin/env bash
# With one core kept busy by another process (`yes`), the default thread count against
# one thread at 20 000 points, for two builds in turn, eight rounds:
#   BEFORE=path/to/molekuele-sim AFTER=path/to/molekuele-sim bench/busy-core.sh > runs.txt
# Prints ms a tick (molekuele-sim --time) over 1000 and over 300 ticks from the seed.
set -u
before=${BEFORE:?the before build\'s tools/molekuele-sim}
after=${AFTER:?the after build\'s tools/molekuele-sim}
ms() { "$@" --time 2>&1 >/dev/null | awk '/ms_per_tick/ {print $2}'; }
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
yes >/dev/null &
busy=$!
trap 'kill $busy' EXIT
sleep 1
for round in 1 2 3 4 5 6 7 8; do
  for which in before after; do
    if [ "$which" = before ]; then exe=$before; else exe=$after; fi
    for ticks in 1000 300; do
      echo "r$round $which 20k-default-$ticks $(ms "$exe" --points 20000 --ticks $ticks)"
      echo "r$round $which 20k-1t-$ticks $(ms "$exe" --points 20000 --threads 1 --ticks $ticks)"
    done
  done
done
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
