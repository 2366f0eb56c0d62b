#!/bin/bash
# quick A/B: builds in turn on core 0; prints ROUND BUILD CASE WALL CPU LOAD
cpu() { python3 - "$@" <<'PY'
import resource, subprocess, sys
ticks, cmd = int(sys.argv[1]), sys.argv[2:]
p = subprocess.run(cmd + ["--time"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
r = resource.getrusage(resource.RUSAGE_CHILDREN)
wall = [l.split()[1] for l in p.stderr.splitlines() if l.startswith("ms_per_tick ")]
print(wall[0] if wall else "", round((r.ru_utime + r.ru_stime) * 1000 / ticks, 4))
PY
}
builds=("$@")
for round in 1 2 3; do
  for c in AVX3:200000:8 AVX3:20000:100 AVX2:200000:8 SCALAR:200000:6 AVX2:20000:100 SCALAR:20000:60; do
    IFS=: read t p n <<<"$c"
    if ((round % 2)); then order=("${builds[@]}"); else order=($(printf '%s\n' "${builds[@]}" | tac)); fi
    for b in "${order[@]}"; do
      echo "$round $(basename $b) $t/$p $(cpu $n taskset -c 0 $b/tools/molekuele-sim --points $p --ticks $n --threads 1 --simd $t) $(cut -d' ' -f1 /proc/loadavg)"
    done
  done
done
