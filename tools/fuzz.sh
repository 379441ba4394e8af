#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (build/fuzz) and runs the scene loader, scenario and save-file targets side by side.
#
#   tools/fuzz.sh --ci          what CI runs, the same on every run of a commit: first each target's
#                               kept inputs (tests/fuzz/corpus/TARGET, every input that ever made a
#                               report, kept beside its fix) and the shipped files are replayed, then
#                               each target fuzzes from them with a fixed seed for a fixed number of
#                               inputs (about a minute each on one core)
#   tools/fuzz.sh [SECONDS]     the long random hunt: a new seed each time, SECONDS each (default 60)
#
# Exits non-zero when any target reports; the input that did it is kept as
# build/fuzz/runs/TARGET-crash-…: add it to tests/fuzz/corpus/TARGET with the fix.
set -euo pipefail
cd "$(dirname "$0")/.."
ci=0
if [ "${1:-}" = "--ci" ]; then
  ci=1
  seed=20270103
  # A scenario builds a whole game per input, so it gets fewer.
  declare -A runs=([scene_loader]=20000 [scenario]=2500 [save_file]=100000)
else
  seconds="${1:-60}"
fi
targets=(scene_loader scenario save_file)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/#/fuzz_}"

out=build/fuzz/runs
rm -rf "$out"
# What each target starts from: the shipped files of its kind, then the inputs kept for it.
seeds() {
  case "$1" in
    scene_loader) find scenes -name '*.json' ;;
    scenario) ls scenarios/*.txt ;;
    save_file) ;;
  esac
  [ -d "tests/fuzz/corpus/$1" ] && find "tests/fuzz/corpus/$1" -type f
  return 0
}
for t in "${targets[@]}"; do
  mkdir -p "$out/$t"
  n=0
  while IFS= read -r f; do
    cp "$f" "$out/$t/$n-$(basename "$f")"
    n=$((n + 1))
  done < <(seeds "$t" | sort)
done

run_target() {  # target, then libFuzzer's arguments
  local t="$1"
  shift
  # The outer limit only stops a target that hangs past its own.
  timeout --kill-after=10 "${limit}" "${fixed_addresses[@]}" "build/fuzz/tests/fuzz/fuzz_$t" -timeout=30 -rss_limit_mb=4096 \
    -max_len=65536 -artifact_prefix="$out/$t-" "$@"
}

status=0
fixed_addresses=()
if ((ci)); then
  # The same addresses every run: the targets' coverage depends a little on where memory lies.
  if setarch -R true 2>/dev/null; then fixed_addresses=(setarch -R); else echo "fuzz: cannot fix addresses here; runs may differ"; fi
  # Every kept input once, each as its own file: a fault that was fixed stays fixed.
  limit=600
  for t in "${targets[@]}"; do
    count="$(find "$out/$t" -type f | wc -l)"
    if run_target "$t" -runs=1 "$out/$t"/* >"$out/$t-replay.log" 2>&1; then
      echo "fuzz: $t: replayed $count kept and shipped inputs, ok"
    else
      echo "fuzz: $t: replaying $count kept and shipped inputs REPORTED"
      tail -n 60 "$out/$t-replay.log"
      status=1
    fi
  done
  ((status == 0)) || exit "$status"
  # Then fixed runs from a fixed seed. Nothing here reads the clock (no time limit, no corpus
  # reloading), so a commit gives the same inputs and the same result every time.
  limit=1800
  # Comparisons' operands (paths with the process id, file numbers) are not fed back either.
  args=(-seed="$seed" -reload=0 -use_cmp=0 -use_memmem=0 -use_counters=0 -print_final_stats=1)
else
  limit=$((seconds + 120))
  args=(-max_total_time="$seconds" -print_final_stats=1)
fi

pids=()
for t in "${targets[@]}"; do
  if ((ci)); then more=(-runs="${runs[$t]}"); else more=(); fi
  run_target "$t" "${args[@]}" "${more[@]}" "$out/$t" >"$out/$t.log" 2>&1 &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then result=ok; else result=REPORTED; status=1; fi
  done_runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$out/$t.log" | grep -o '[0-9]*$' || echo '?')"
  corpus="$(grep -o 'INITED.*corp: [0-9]*' "$out/$t.log" | grep -o '[0-9]*$' | head -n 1 || echo '?')"
  cover="$(grep -o 'DONE *cov: [0-9]*' "$out/$t.log" | grep -o '[0-9]*$' || echo '?')"
  if ((ci)); then
    echo "fuzz: $t: corpus $corpus inputs, seed $seed, $done_runs inputs run, coverage $cover, $result"
  else
    echo "fuzz: $t: $done_runs inputs in ${seconds} s, $result"
  fi
  [ "$result" = ok ] || tail -n 60 "$out/$t.log"
done
exit "$status"
