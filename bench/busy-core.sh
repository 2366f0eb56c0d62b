#!/usr/bin/env bash
# With one core kept busy by another process (`yes`), the default thread count against
# one thread at 20 000 and 200 000 points, for two builds in turn, eight rounds:
#   BEFORE=path/to/molekuele-sim AFTER=path/to/molekuele-sim bench/busy-core.sh > runs.txt
# Prints ms a tick (molekuele-sim --time) over 1000 and 300 ticks from the seed at 20 000
# points, and over 25 at 200 000, then for each build and run the median over the rounds
# of default / one thread.
# The busy process and the runners share the processors CPUS (0-1 unless set), so that a
# machine with more cores measures what a two-core one does.
set -u
cpus=${CPUS:-0-1}
before=${BEFORE:?the before build\'s tools/molekuele-sim}
after=${AFTER:?the after build\'s tools/molekuele-sim}
ms() { "$@" --time 2>&1 >/dev/null | awk '/ms_per_tick/ {print $2}'; }
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
taskset -c "$cpus" yes >/dev/null &
busy=$!
runs=$(mktemp)
trap 'kill $busy; rm -f "$runs"' EXIT
sleep 1
for round in 1 2 3 4 5 6 7 8; do
  {
  for which in before after; do
    if [ "$which" = before ]; then exe=$before; else exe=$after; fi
    for ticks in 1000 300; do
      echo "r$round $which 20k-default-$ticks $(ms taskset -c "$cpus" "$exe" --points 20000 --ticks $ticks)"
      echo "r$round $which 20k-1t-$ticks $(ms taskset -c "$cpus" "$exe" --points 20000 --threads 1 --ticks $ticks)"
    done
    echo "r$round $which 200k-default-25 $(ms taskset -c "$cpus" "$exe" --points 200000 --ticks 25)"
    echo "r$round $which 200k-1t-25 $(ms taskset -c "$cpus" "$exe" --points 200000 --threads 1 --ticks 25)"
  done
  } | tee -a "$runs"
done
python3 - "$runs" <<'SUMMARY'
import re, statistics, sys
runs = {}
for line in open(sys.argv[1]):
    r, which, run, kind, ticks, ms = re.match(r"r(\d+) (\w+) (\w+)-(default|1t)-(\d+) (\S+)", line).groups()
    runs.setdefault((which, f"{run} {ticks} ticks"), {}).setdefault(r, {})[kind] = float(ms)
for (which, run), rounds in sorted(runs.items()):
    ratios = [t["default"] / t["1t"] for t in rounds.values()]
    print(f"{which} {run}: default / 1 thread, median {statistics.median(ratios):.3f}"
          f" ({min(ratios):.3f} - {max(ratios):.3f})")
SUMMARY
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
