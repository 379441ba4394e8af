#!/usr/bin/env bash
# Sets up (as tools/setup.sh), then plays. Options go to the game (see --help); with no display it
# plays the story headless and writes a picture of each scene into shots/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
exec build/default/velmora "$@"
