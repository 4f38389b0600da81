#!/bin/bash
# Before and after side by side in one run: the benchmarks of two Release builds (made with
# -DVIAGORA_WINDOW=OFF -DVIAGORA_TESTS=OFF), then instruction counts under callgrind, which
# the machine's load does not change.
#   bench/compare.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR [ASSETS_DIR]
set -euo pipefail
before=$1 after=$2
assets=${3:-$(cd "$(dirname "$0")/.." && pwd)/assets}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'frames 1\n' > "$work/city.vgs"
printf 'frames 1\npress MenuCanvas/Jogar\nframes 1\n' > "$work/play.vgs"
# The tenfold city, its copies sharing the first one's part files or each with its own.
here=$(cd "$(dirname "$0")" && pwd)
"$here/make_big_city.py" "$assets" "$work/city10"
"$here/make_big_city.py" --distinct "$assets" "$work/city10d"

for bench in bench_traffic bench_triggers bench_city_frame; do
  for side in before after; do
    dir=$before; [ "$side" = after ] && dir=$after
    echo "== $bench ($side)"
    "$dir/bench/$bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null | grep median
  done
done

# Times NAME: RUNS runs of the game with the given arguments, the two builds taking turns, and
# prints each build's median in milliseconds.
time_runs() {
  local name=$1 runs=$2; shift 2
  for side in before after; do : > "$work/$side.$name.times"; done
  for i in $(seq "$runs"); do
    for side in before after; do
      dir=$before; [ "$side" = after ] && dir=$after
      s=$(date +%s%N)
      "$dir/app/viagora" --headless --memory-save "$@" > /dev/null 2>&1
      echo $(( ($(date +%s%N) - s) / 1000000 )) >> "$work/$side.$name.times"
    done
  done
  for side in before after; do
    echo "process $name ($side): median $(sort -n "$work/$side.$name.times" | sed -n "$(( (runs + 1) / 2 ))p") ms"
  done
}

# The whole process to the first frame of the city, and from the menu through play: the
# median of 11 runs.
time_runs city 11 --assets "$assets" --scene Cidade --script "$work/city.vgs"
time_runs play 11 --assets "$assets" --script "$work/play.vgs"
# The tenfold cities, their copies sharing the part files and each with its own: of 5 runs.
for big in city10 city10d; do
  time_runs "$big" 5 --assets "$work/$big" --scene Cidade10 --script "$work/city.vgs"
done

# Instructions: whole processes, and per call of the hot function in the benchmarks.
per_call() {  # callgrind file, function: calls and instructions per call
  python3 - "$1" "$2" <<'PY'
import re, sys
names, calls, incl = {}, 0, 0
lines = open(sys.argv[1]).read().split('\n')
def name(tok):
    m = re.match(r'\((\d+)\)(?: (.*))?', tok)
    if m.group(2): names[m.group(1)] = m.group(2)
    return names[m.group(1)]
for i, l in enumerate(lines):
    if l.startswith('fn='): name(l[3:])
    elif l.startswith('cfn='):
        if name(l[4:]).startswith(sys.argv[2]) and lines[i + 1].startswith('calls='):
            calls += int(lines[i + 1].split('=')[1].split()[0]); incl += int(lines[i + 2].split()[1])
print(f"{incl // max(calls, 1)} instructions a call ({calls} calls)")
PY
}
for side in before after; do
  dir=$before; [ "$side" = after ] && dir=$after
  for script in city play; do
    scene=(); [ $script = city ] && scene=(--scene Cidade)
    valgrind --tool=callgrind --callgrind-out-file="$work/$side.$script.cg" "$dir/app/viagora" --headless --memory-save \
      --assets "$assets" "${scene[@]}" --script "$work/$script.vgs" > /dev/null 2> "$work/$side.$script.err"
    echo "callgrind process $script ($side): $(grep -o 'refs: *[0-9,]*' "$work/$side.$script.err")"
  done
  for big in city10 city10d; do
    valgrind --tool=callgrind --callgrind-out-file="$work/$side.$big.cg" "$dir/app/viagora" --headless --memory-save \
      --assets "$work/$big" --scene Cidade10 --script "$work/city.vgs" > /dev/null 2> "$work/$side.$big.err"
    echo "callgrind process $big ($side): $(grep -o 'refs: *[0-9,]*' "$work/$side.$big.err")"
  done
  valgrind --tool=callgrind --toggle-collect='vg::World::loadSceneNow*' --callgrind-out-file="$work/t.cg" "$dir/app/viagora" \
    --headless --memory-save --assets "$assets" --script "$work/play.vgs" > /dev/null 2>&1
  echo "callgrind the load after pressing play ($side): $(callgrind_annotate "$work/t.cg" 2>/dev/null | grep -m1 'PROGRAM TOTALS' | tr -d ',' | awk '{print $1}') instructions"
  for n in 16 256 1024; do
    valgrind --tool=callgrind --toggle-collect='vg::World::frame*' --callgrind-out-file="$work/t.cg" "$dir/bench/bench_traffic" \
      --benchmark_filter="/$n\$" --benchmark_min_time=0.01 > /dev/null 2>&1
    echo "callgrind traffic frame, $n cars ($side): $(per_call "$work/t.cg" 'vg::World::frame(float)')"
  done
  for n in 300 1600; do
    # A whole second, so the first step (which files every collider) is spread thin.
    valgrind --tool=callgrind --callgrind-out-file="$work/t.cg" "$dir/bench/bench_triggers" \
      --benchmark_filter="/$n\$" --benchmark_min_time=1 > /dev/null 2>&1
    callgrind_annotate --tree=caller --inclusive=yes "$work/t.cg" 2>/dev/null |
      awk '/< .*BM_TriggerStep/ && !found { print; found = 1 }' | tr -d ',' | sed -E 's/^ *([0-9]+).*\(([0-9]+)x\).*/\1 \2/' |
      { read -r ir calls; echo "callgrind trigger step, $n still colliders ($side): $((ir / calls)) instructions a call ($calls calls)"; }
  done
  valgrind --tool=callgrind --toggle-collect='vg::World::frame*' --callgrind-out-file="$work/t.cg" "$dir/bench/bench_city_frame" \
    --benchmark_filter=CityFrame --benchmark_min_time=0.05 > /dev/null 2>&1
  echo "callgrind city frame ($side): $(per_call "$work/t.cg" 'vg::World::frame(float)')"
done
