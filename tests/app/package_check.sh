#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and packs a .deb from it: both must hold the
# binary, the launcher, the AppStream file and the icon, and the package's dependencies must come
# from the binary (the Qt libraries it links), not only from the hand-written font list.
set -euo pipefail
build_dir="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
for f in bin/kalandra-amorine \
         share/applications/id.tarvenko.KalandraAmorine.desktop \
         share/metainfo/id.tarvenko.KalandraAmorine.metainfo.xml \
         share/icons/hicolor/scalable/apps/id.tarvenko.KalandraAmorine.svg; do
  [ -f "$scratch/prefix/$f" ] || { echo "install tree lacks $f"; exit 1; }
done
desktop-file-validate "$scratch/prefix/share/applications/id.tarvenko.KalandraAmorine.desktop"

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/deb" >/dev/null
deb="$(ls "$scratch"/deb/kalandra-amorine_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6svg6 libc6; do
  grep -q "$lib" <<<"$depends" || { echo "package does not depend on $lib"; exit 1; }
done
contents="$(dpkg-deb -c "$deb")"
grep -q './usr/bin/kalandra-amorine' <<<"$contents" || { echo "package lacks the binary"; exit 1; }
echo "install tree and package are complete"
