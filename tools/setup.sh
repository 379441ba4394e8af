#!/usr/bin/env bash
# Installs what the game needs on a Debian machine (only what is missing), fetches the emoji art set
# and builds. Usage: tools/setup.sh [--sanitize]   (--sanitize also builds build/sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake pkg-config ninja-build libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
          fonts-quicksand fonts-lobster fonts-dejavu-core libtweeny-dev nlohmann-json3-dev libsqlite3-dev libpng-dev
          libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev dpkg-dev file librsvg2-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm may come with a Node.js that is not Debian's; only ask for Debian's when there is none.
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The emoji art set lives outside the checkout; without it the game draws placeholders.
art="${XDG_DATA_HOME:-$HOME/.local/share}/velmora/npm"
if [ ! -d "$art/node_modules/@lobehub/fluent-emoji-3d/assets" ]; then
  echo "setup: installing the emoji art set (npm @lobehub/fluent-emoji-3d) into $art"
  mkdir -p "$art"
  npm install --silent --no-audit --no-fund --prefix "$art" @lobehub/fluent-emoji-3d@1.1.0 \
    || echo "setup: the emoji art set could not be installed; the game draws placeholders instead"
fi

cmake --preset default >/dev/null
cmake --build --preset default
if [ "${1:-}" = "--sanitize" ]; then
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize
fi
