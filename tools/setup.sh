#!/usr/bin/env bash
# Installs what the game needs on a Debian machine (only what is missing), fetches the emoji art set
# and builds. Usage: tools/setup.sh [--sanitize]   (--sanitize also builds build/sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake pkg-config ninja-build libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
          fonts-quicksand fonts-lobster fonts-dejavu-core libtweeny-dev nlohmann-json3-dev libsqlite3-dev libpng-dev
          libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev dpkg-dev file librsvg2-dev clang libfuzzer-14-dev)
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

# The emoji art set, in its 256 px and its vector edition, lives outside the checkout (the folders
# are the ones src/harness/art_sets names); without it the game draws placeholders.
art="${XDG_DATA_HOME:-$HOME/.local/share}/velmora/npm"
install_art() {  # folder that shows it is there, npm package@version
  [ -e "$art/node_modules/$1" ] && return
  echo "setup: installing the emoji art set (npm ${2%@*}) into $art"
  mkdir -p "$art"
  npm install --silent --no-audit --no-fund --prefix "$art" "$2" \
    || echo "setup: ${2%@*} could not be installed; the game draws what it has, placeholders for the rest"
}
install_art @lobehub/fluent-emoji-3d/assets @lobehub/fluent-emoji-3d@1.1.0
install_art @iconify-json/fluent-emoji/icons.json @iconify-json/fluent-emoji@1.2.7  # art_sets::kVectorVersion

cmake --preset default >/dev/null
cmake --build --preset default
# The vector pictures the game uses, taken out of the set, and drawn once at the scenes' sizes.
build/default/velmora --prepare-art >/dev/null || echo "setup: no vector art prepared; large art is drawn from the 256 px set"
if [ "${1:-}" = "--sanitize" ]; then
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize
fi
