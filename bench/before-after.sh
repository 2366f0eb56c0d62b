#!/usr/bin/env bash
# The step's figures for two builds in one run, each measurement taken for both builds in
# turn (before, after, then after, before in the next round), so that the machine's drift
# falls on both alike:
#   bench/before-after.sh BEFORE AFTER [OUT (bench/results/before-after)] [ROUNDS (2)]
# BEFORE and AFTER are Release build trees holding tools/molekuele-sim and
# bench/molekuele-bench (scripts/build.sh makes one; a worktree of an older commit makes
# the other). Measured, ms a tick:
#   one-thread  the fast step on one thread from the seed (AVX3, AVX2 and SCALAR;
#           2 000 points 300 ticks, 20 000 points 100, 200 000 points 8), the two
#           runners in turn on the same core; one-thread-cpu: the same calls' processor
#           time (user and system, the whole process with its seeding, over the
#           ticks), which other programs on the machine move less than the wall time;
#   bench   the benchmark's fast step on two threads after the warm-up (the same targets
#           and counts), medians of three, kept as OUT/NAME-bench-ROUND.json;
#   first   ticks 1-3 from the seed at 200 000 points, default threads; and once a round
#           the plain rules over the same ticks on records kept in cell order (AFTER's
#           benchmark BM_FirstTicks), the baseline the fast step's first ticks are held to;
#   busy    with one core kept busy by `yes > /dev/null`: one thread and the default, at
#           20 000 points (300 ticks) and 200 000 points (40 ticks).
# Every line goes to OUT/runs.txt as "ROUND BUILD WHAT VALUE"; OUT/summary.md is the table
# of means that bench/before-after-table.py makes of it, OUT/load.txt the load average
# every 30 s. Needs the machine to itself.
set -euo pipefail

before=${1:?usage: before-after.sh BEFORE AFTER [OUT] [ROUNDS]}
after=${2:?usage: before-after.sh BEFORE AFTER [OUT] [ROUNDS]}
out=${3:-bench/results/before-after}
rounds=${4:-2}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for build in "$before" "$after"; do
  for tool in tools/molekuele-sim bench/molekuele-bench; do
    [[ -x $build/$tool ]] || { echo "before-after: $build/$tool is missing" >&2; exit 1; }
  done
done
mkdir -p "$out"
runs=$out/runs.txt
: >"$runs"
busy=
# The machine's load average every 30 s, to read beside the figures (OUT/load.txt).
(while :; do echo "$(date -u +%H:%M:%S) $(cut -d' ' -f1-3 /proc/loadavg)"; sleep 30; done) >"$out/load.txt" &
loadlog=$!
trap 'kill "$loadlog" 2>/dev/null; [[ -n $busy ]] && kill "$busy" 2>/dev/null; true' EXIT

# ms a tick of one runner call: molekuele-sim --time prints "ms_per_tick VALUE".
tick_ms() {
  "$@" --time 2>&1 >/dev/null | awk '$1 == "ms_per_tick" { print $2 }'
}
# The same and the call's processor time, ms a tick, as "WALL CPU": TICKS COMMAND...
tick_ms_cpu() {
  python3 - "$@" <<'PY'
import resource, subprocess, sys
ticks, cmd = int(sys.argv[1]), sys.argv[2:]
p = subprocess.run(cmd + ["--time"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
r = resource.getrusage(resource.RUSAGE_CHILDREN)
wall = [l.split()[1] for l in p.stderr.splitlines() if l.startswith("ms_per_tick ")]
print(wall[0] if wall else "", round((r.ru_utime + r.ru_stime) * 1000 / ticks, 4))
PY
}
note() {  # ROUND BUILD WHAT VALUE
  echo "$*" | tee -a "$runs"
}

# The benchmark's medians from its JSON, as lines of runs.txt.
bench_lines() {  # JSON ROUND BUILD
  python3 - "$@" <<'EOF' | tee -a "$runs"
import json, sys
path, round_, name = sys.argv[1:]
for b in json.load(open(path))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        case = b["run_name"].removeprefix("BM_FastStep/").replace("/repeats:3", "")
        print(round_, name, "bench/" + case, round(b["real_time"], 3))
EOF
}
cases='BM_FastStep/(AVX3|AVX2|SCALAR)/points:(2000|20000|200000)'

for round in $(seq 1 "$rounds"); do
  if ((round % 2)); then order=(before after); else order=(after before); fi
  # One thread: the runners from the seed, one after the other on the same core. Two
  # runners at once, one on each core, share the memory and this machine's two cores
  # differ by up to a fifth; taken in turn on one core, both see the same machine.
  for target in AVX3 AVX2 SCALAR; do
    for points_ticks in 2000:300 20000:100 200000:8; do
      points=${points_ticks%:*} ticks=${points_ticks#*:}
      for name in "${order[@]}"; do
        build=$before
        [[ $name == after ]] && build=$after
        read -r wall cpu < <(tick_ms_cpu "$ticks" taskset -c 0 \
          "$build/tools/molekuele-sim" --points "$points" --ticks "$ticks" --threads 1 --simd "$target")
        note "$round" "$name" "one-thread/$target/$points" "$wall"
        note "$round" "$name" "one-thread-cpu/$target/$points" "$cpu"
      done
    done
  done
  # Two threads: the builds in turn.
  for name in "${order[@]}"; do
    build=$before
    [[ $name == after ]] && build=$after
    json=$out/$name-bench-$round.json
    "$build/bench/molekuele-bench" --benchmark_filter="$cases/threads:2/" \
      --benchmark_out="$json" --benchmark_out_format=json >/dev/null
    bench_lines "$json" "$round" "$name"
  done
  for name in "${order[@]}"; do
    build=$before
    [[ $name == after ]] && build=$after
    note "$round" "$name" first/200000 "$(tick_ms "$build/tools/molekuele-sim" --points 200000 --ticks 3)"
  done
  # The baseline: the plain rules on records kept in cell order (the benchmark's
  # BM_FirstTicks), from AFTER's benchmark; a tick's time is a third of the case's.
  json=$out/plain-first-ticks-$round.json
  "$after/bench/molekuele-bench" --benchmark_filter='BM_FirstTicks/points:200000/plain:1/' \
    --benchmark_out="$json" --benchmark_out_format=json >/dev/null
  note "$round" plain first/200000 "$(python3 -c '
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"]
print(round(runs[0]["real_time"] / 3, 3))' "$json")"

  yes >/dev/null &
  busy=$!
  for name in "${order[@]}"; do
    build=$before
    [[ $name == after ]] && build=$after
    for points_ticks in 20000:300 200000:40; do
      points=${points_ticks%:*} ticks=${points_ticks#*:}
      note "$round" "$name" "busy/$points/threads:1" \
        "$(tick_ms "$build/tools/molekuele-sim" --points "$points" --ticks "$ticks" --threads 1)"
      note "$round" "$name" "busy/$points/default" \
        "$(tick_ms "$build/tools/molekuele-sim" --points "$points" --ticks "$ticks")"
    done
  done
  kill "$busy"
  wait "$busy" 2>/dev/null || true
  busy=
done
python3 "$here/before-after-table.py" "$runs" >"$out/summary.md"
cat "$out/summary.md"
