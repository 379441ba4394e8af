#!/usr/bin/env bash
# Measures the game's peak memory over the whole story: `velmora --autoplay --shots DIR` under
# /usr/bin/time, its "Maximum resident set size" for each run (target: at most 150 MiB), then the
# speed of autoplay without pictures (target: at least 1000× real time). Not part of CI.
# Usage: tools/peak_memory.sh [RUNS] [--cold]
#   RUNS    how many runs to measure (3)
#   --cold  each run starts with no pictures kept, as on a fresh machine: the emoji sets are lent
#           from the per-user data folder, the pictures drawn from them are kept aside and removed
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
cold=0
for arg in "$@"; do
  case "$arg" in
    --cold) cold=1 ;;
    [0-9]*) runs="$arg" ;;
    *) echo "usage: tools/peak_memory.sh [RUNS] [--cold]" >&2; exit 2 ;;
  esac
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
[ -x build/default/velmora ] || tools/setup.sh

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="${XDG_DATA_HOME:-$HOME/.local/share}/velmora"

for run in $(seq "$runs"); do
  rm -rf "$work/shots" "$work/data"
  env=()
  if ((cold)); then
    mkdir -p "$work/data/velmora"
    for set in npm vector-emoji; do
      [ -e "$data/$set" ] && ln -s "$data/$set" "$work/data/velmora/$set"
    done
    env=(XDG_DATA_HOME="$work/data")
  fi
  env "${env[@]}" /usr/bin/time -v build/default/velmora --autoplay --shots "$work/shots" \
    >"$work/out.txt" 2>"$work/time.txt" || { tail -20 "$work/out.txt" "$work/time.txt" >&2; exit 1; }
  kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
  echo "run $run$( ((cold)) && echo ' (cold)'): peak $((kb / 1024)) MiB ($kb kB), $(ls "$work/shots" | wc -l) pictures"
done
build/default/velmora --autoplay 2>/dev/null | tail -1
