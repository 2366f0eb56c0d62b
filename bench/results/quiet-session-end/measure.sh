#!/usr/bin/env bash
# before/after, interleaved: ms per tick after the warm-up = (T2*ms(T2) - T1*ms(T1)) / (T2-T1)
set -u
B=${BEFORE:?the before build's tools/molekuele-sim}
A=${AFTER:?the after build's tools/molekuele-sim}
ms() { "$@" --time 2>&1 >/dev/null | awk '/ms_per_tick/ {print $2}'; }
after_warm() { # bin points threads simd t1 t2
  local a b
  a=$(ms taskset -c 0-1 "$1" --points "$2" --threads "$3" --simd "$4" --ticks "$5")
  b=$(ms taskset -c 0-1 "$1" --points "$2" --threads "$3" --simd "$4" --ticks "$6")
  python3 -c "print(round(($6*$b-$5*$a)/($6-$5),3))"
}
cpu1() { taskset -c 0 "$@"; }
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
for round in 1 2; do
  for bin in B A; do
    exe=${!bin}
    echo "r$round $bin 200k-1t-AVX3-after-warmup(ticks6-30) $(after_warm "$exe" 200000 1 AVX3 5 30)"
    echo "r$round $bin 200k-2t-AVX3-after-warmup(ticks6-30) $(after_warm "$exe" 200000 2 AVX3 5 30)"
    echo "r$round $bin 20k-2t-AVX3-after-warmup(ticks101-300) $(after_warm "$exe" 20000 2 AVX3 100 300)"
    echo "r$round $bin 2k-2t-AVX3(300 ticks) $(ms "$exe" --points 2000 --threads 2 --ticks 300)"
  done
done
for round in 1 2; do
  for bin in B A; do
    exe=${!bin}
    for simd in AVX2 SCALAR; do
      echo "r$round $bin 200k-1t-$simd(8 ticks) $(ms taskset -c 0 "$exe" --points 200000 --threads 1 --simd $simd --ticks 8)"
      echo "r$round $bin 20k-1t-$simd(100 ticks) $(ms taskset -c 0 "$exe" --points 20000 --threads 1 --simd $simd --ticks 100)"
    done
  done
done
# one core kept busy: default threads vs one thread
yes >/dev/null & y=$!
for bin in B A; do
  exe=${!bin}
  echo "busy $bin 20k-default(300) $(ms "$exe" --points 20000 --ticks 300)"
  echo "busy $bin 20k-1t(300) $(ms "$exe" --points 20000 --threads 1 --ticks 300)"
  echo "busy $bin 200k-default(25) $(ms "$exe" --points 200000 --ticks 25)"
  echo "busy $bin 200k-1t(25) $(ms "$exe" --points 200000 --threads 1 --ticks 25)"
done
kill $y
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
