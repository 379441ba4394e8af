#!/usr/bin/env bash
# Proves the installed game plays on its own: installs build/default into a temporary prefix, moves
# that copy elsewhere, and plays the story from there with the checkout and the per-user emoji set
# out of reach; then builds the Debian package and checks what it holds. Run after the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir="$(pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "install: into a temporary prefix"
cmake --install build/default --prefix "$work/prefix" --strip >/dev/null
# A copy elsewhere: nothing may point back at the first prefix.
cp -a "$work/prefix" "$work/moved"
rm -rf "$work/prefix"

# A bare home, so that neither the per-user emoji set nor saved prefs are found.
mkdir -p "$work/home" "$work/run"
play=(env -i PATH="$PATH" HOME="$work/home" "$work/moved/bin/velmora" --autoplay)
cd "$work/run"
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  # The checkout hidden under an empty folder for this run alone.
  echo "install: playing the story from the copy, with the checkout hidden"
  unshare -m sh -c 'mount -t tmpfs none "$0" && exec "$@"' "$source_dir" "${play[@]}" >"$work/autoplay.log" 2>&1 \
    || { tail -40 "$work/autoplay.log"; echo "install: the installed copy failed to play the story"; exit 1; }
else
  echo "install: playing the story from the copy (the checkout stays visible: no mount namespace here)"
  "${play[@]}" >"$work/autoplay.log" 2>&1 \
    || { tail -40 "$work/autoplay.log"; echo "install: the installed copy failed to play the story"; exit 1; }
fi
cd "$source_dir"
# It must have played on its own data, and on its own art when the build had the set to copy from.
faults=(-e "$source_dir")
# The crown the scenes draw, and a unicorn none does: a name may hold any emoji of the set.
art=(./usr/share/velmora/art/fluent-emoji-3d/LICENSE ./usr/share/velmora/art/fluent-emoji-3d/1f451.webp
     ./usr/share/velmora/art/fluent-emoji-3d/1f984.webp)
if [ -d build/default/art/fluent-emoji-3d ]; then
  faults+=(-e "no emoji art" -e "emoji set lacks")
else
  echo "install: the build had no emoji set to copy (tools/setup.sh could not fetch it); not checking the art"
  art=()
fi
# The vector pictures the game draws large, when the build had the vector set to take them from.
if [ -f build/default/art/fluent-emoji/LICENSE ]; then
  art+=(./usr/share/velmora/art/fluent-emoji/LICENSE ./usr/share/velmora/art/fluent-emoji/woman-curly-hair-dark.svg)
else
  echo "install: the build had no vector set to take art from; not checking the vector art"
fi
if grep -n "${faults[@]}" "$work/autoplay.log"; then
  echo "install: the installed copy reached outside its prefix or lacked art"
  exit 1
fi
tail -1 "$work/autoplay.log"
echo "install: the installed copy played the story"

echo "install: building the Debian package"
(cd build/default && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/package/velmora_*.deb)"
dpkg --contents "$deb" >"$work/contents"
dpkg-deb -f "$deb" Depends >"$work/depends"
expected=(./usr/bin/velmora ./usr/share/applications/velmora.desktop ./usr/share/icons/hicolor/256x256/apps/velmora.png
          ./usr/share/velmora/scenes/scenes.json ./usr/share/velmora/assets/emoji_map.json
          ./usr/share/velmora/assets/sounds/coin.wav ./usr/share/velmora/scenarios/autoplay.list "${art[@]}")
status=0
for path in "${expected[@]}"; do
  grep -q " $path\$" "$work/contents" || { echo "install: the package lacks $path"; status=1; }
done
for dependency in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 fonts-quicksand fonts-lobster fonts-dejavu-core; do
  grep -q "$dependency" "$work/depends" || { echo "install: the package does not depend on $dependency"; status=1; }
done
[ "$status" -eq 0 ] || exit 1
echo "install: $(basename "$deb"): $(wc -l <"$work/contents") entries, $(du -h "$deb" | cut -f1); depends on $(cat "$work/depends")"
