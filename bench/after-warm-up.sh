#!/usr/bin/env bash
# The runner's figures for two builds side by side in one run, the builds in turn in each
# of three rounds, more of them after the warm-up than bench/before-after.sh takes:
#   BEFORE=path/to/molekuele-sim AFTER=path/to/molekuele-sim bench/after-warm-up.sh > runs.txt
# "After the warm-up" is (T2 * ms(T2) - T1 * ms(T1)) / (T2 - T1), since --time averages
# over all ticks.
set -u
before=${BEFORE:?the before build\'s tools/molekuele-sim}
after=${AFTER:?the after build\'s tools/molekuele-sim}
ms() { "$@" --time 2>&1 >/dev/null | awk '/ms_per_tick/ {print $2}'; }
warm() { # cpus runner points threads simd t1 t2
  local one two
  one=$(ms taskset -c "$1" "$2" --points "$3" --threads "$4" --simd "$5" --ticks "$6")
  two=$(ms taskset -c "$1" "$2" --points "$3" --threads "$4" --simd "$5" --ticks "$7")
  python3 -c "print(round(($7 * $two - $6 * $one) / ($7 - $6), 3))"
}
runner_of() { if [ "$1" = after ]; then echo "$after"; else echo "$before"; fi; }
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
for round in 1 2 3; do
  for which in before after; do
    exe=$(runner_of "$which")
    echo "r$round $which 200k-1t-AVX3-ticks6-30 $(warm 0 "$exe" 200000 1 AVX3 5 30)"
    echo "r$round $which 200k-2t-AVX3-ticks6-30 $(warm 0-1 "$exe" 200000 2 AVX3 5 30)"
    echo "r$round $which 200k-default-ticks1-3 $(ms taskset -c 0-1 "$exe" --points 200000 --ticks 3)"
    echo "r$round $which 20k-2t-AVX3-ticks101-300 $(warm 0-1 "$exe" 20000 2 AVX3 100 300)"
    echo "r$round $which 2k-2t-AVX3-300ticks $(ms taskset -c 0-1 "$exe" --points 2000 --threads 2 --ticks 300)"
    for simd in AVX2 SCALAR; do
      echo "r$round $which 200k-1t-$simd-8ticks $(ms taskset -c 0 "$exe" --points 200000 --threads 1 --simd $simd --ticks 8)"
      echo "r$round $which 20k-1t-$simd-100ticks $(ms taskset -c 0 "$exe" --points 20000 --threads 1 --simd $simd --ticks 100)"
    done
  done
done
# One core kept busy by another process: the default thread count against one thread,
# the busy process and the runners on the processors CPUS (0-1 unless set), as on a
# two-core machine.
cpus=${CPUS:-0-1}
taskset -c "$cpus" yes >/dev/null &
busy=$!
for which in before after; do
  exe=$(runner_of "$which")
  echo "busy $which 20k-default-300 $(ms taskset -c "$cpus" "$exe" --points 20000 --ticks 300)"
  echo "busy $which 20k-1t-300 $(ms taskset -c "$cpus" "$exe" --points 20000 --threads 1 --ticks 300)"
  echo "busy $which 200k-default-25 $(ms taskset -c "$cpus" "$exe" --points 200000 --ticks 25)"
  echo "busy $which 200k-1t-25 $(ms taskset -c "$cpus" "$exe" --points 200000 --threads 1 --ticks 25)"
done
kill $busy
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
