#!/usr/bin/env bash
# Sets up (as tools/setup.sh), then runs every test: unit and scene tests, every scenario, the scene
# checker and autoplay, once in the normal build and once with AddressSanitizer and
# UndefinedBehaviorSanitizer; fuzzes the scene loader, scenarios and save file the same way every run; then installs the game, plays the installed copy and builds its package.
set -euo pipefail
cd "$(dirname "$0")/.."
# The three builds take about 6 GB; a disk that fills up shows only as compiler errors, so say so first.
free_kb="$(df -Pk . | awk 'NR == 2 {print $4}')"
if [ "${free_kb:-0}" -lt $((8 * 1024 * 1024)) ]; then
  echo "warning: $((${free_kb:-0} / 1024 / 1024)) GB free here; a whole test run needs about 8 GB" >&2
fi
tools/setup.sh --sanitize
jobs="$(nproc 2>/dev/null || echo 2)"
echo "== tests =="
ctest --preset default -j "$jobs"
echo "== tests with sanitizers =="
ctest --preset sanitize -j "$jobs"
echo "== fuzzing: scene loader, scenarios, save file: the kept inputs, then a fixed seed and number of runs =="
tools/fuzz.sh --ci
echo "== the installed game and its package =="
tools/check_install.sh
