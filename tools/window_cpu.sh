#!/usr/bin/env bash
# Measures how much CPU the game takes in a window, under a virtual display (Xvfb) with software GL:
# the busiest scene over 20 s (target: at most one core on average) and a minimised window (target:
# under 5% of one core). Not part of CI. Installs Xvfb, xdotool and a small window manager (for the
# minimise) when missing.
# Usage: tools/window_cpu.sh [SCENE]   (without SCENE: every built scene for 5 s, then the busiest for 20 s)
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v openbox >/dev/null || missing+=(openbox)
if ((${#missing[@]})); then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
[ -x build/default/velmora ] || tools/setup.sh

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=":$((100 + $$ % 400))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
pids+=("$xvfb")
export DISPLAY="$display" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

ticks="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Percent of one core that process $1 uses over $2 seconds.
measure() {
  local before after start end
  before="$(cpu_ticks "$1")"; start="$(date +%s.%N)"
  sleep "$2"
  after="$(cpu_ticks "$1")"; end="$(date +%s.%N)"
  awk -v t="$((after - before))" -v hz="$ticks" -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", 100 * t / hz / (e - s) }'
}
# Starts the game on scene $1 in a window and waits until it shows.
start_game() {
  build/default/velmora --data-dir "$work/data" --scene "$1" >"$work/game.log" 2>&1 &
  game=$!
  for _ in $(seq 100); do
    window="$(xdotool search --sync --onlyvisible --pid "$game" 2>/dev/null | head -1)" && [ -n "$window" ] && break
    sleep 0.1
  done
  sleep 3  # the scene loads and its intro starts
}
stop_game() { kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; }

if [ $# -ge 1 ]; then
  busiest="$1"
else
  best=-1
  while IFS=$'\t' read -r index _ title rest; do
    [ -z "$rest" ] || continue  # placeholders show a title only
    start_game "$index"
    use="$(measure "$game" 5)"
    stop_game
    echo "window: scene $index ($title): $use% of a core over 5 s"
    if awk -v a="$use" -v b="$best" 'BEGIN { exit !(a > b) }'; then best="$use"; busiest="$index"; fi
  done < <(build/default/velmora --list-scenes)
fi

start_game "$busiest"
server_before="$(cpu_ticks "$xvfb")"
shown="$(measure "$game" 20)"
server="$(awk -v t="$(($(cpu_ticks "$xvfb") - server_before))" -v hz="$ticks" 'BEGIN { printf "%.1f", 100 * t / hz / 20 }')"
xdotool windowminimize "$window"
sleep 2
hidden="$(measure "$game" 20)"
stop_game
echo "window: scene $busiest, shown: $shown% of a core over 20 s (target: at most 100%); the X server besides: $server%"
echo "window: scene $busiest, minimised: $hidden% of a core over 20 s (target: under 5%)"
