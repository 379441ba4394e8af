#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (build/fuzz), then runs the scene loader, scenario and save-file targets side by side for
# SECONDS each (default 60), starting from the shipped scenes, scenarios and a sample save file.
# Usage: tools/fuzz.sh [SECONDS]. Exits non-zero when any target reports; the input that did it
# is kept as build/fuzz/runs/TARGET-crash-… for a test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
targets=(scene_loader scenario save_file)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/#/fuzz_}"

runs=build/fuzz/runs
rm -rf "$runs"
mkdir -p "${targets[@]/#/$runs/}"
find scenes -name '*.json' -exec cp {} "$runs/scene_loader/" \;
cp scenarios/*.txt "$runs/scenario/"
cp tests/fuzz/corpus/save_file/* "$runs/save_file/"

pids=()
for t in "${targets[@]}"; do
  # The outer limit only stops a target that hangs past its own.
  timeout --kill-after=10 $((seconds + 120)) "build/fuzz/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=30 \
    -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 -artifact_prefix="$runs/$t-" "$runs/$t" \
    >"$runs/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then result=ok; else result=REPORTED; status=1; fi
  runs_done="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$runs/$t.log" | grep -o '[0-9]*$' || echo '?')"
  echo "fuzz: $t: $runs_done inputs in ${seconds} s, $result"
  [ "$result" = ok ] || tail -n 60 "$runs/$t.log"
done
exit "$status"
