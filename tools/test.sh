#!/usr/bin/env bash
# Sets up (as tools/setup.sh), then runs every test: unit and scene tests, every scenario, the scene
# checker and autoplay, once in the normal build and once with AddressSanitizer and
# UndefinedBehaviorSanitizer; fuzzes the scene loader, scenarios and save file the same way every run; then installs the game, plays the installed copy and builds its package.
set -euo pipefail
cd "$(dirname "$0")/.."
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
