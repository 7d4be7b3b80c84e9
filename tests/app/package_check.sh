#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and packs a .deb from it, as a packager would:
# - both hold the binary (under games/), the manual page, the launcher, the AppStream file, the
#   icons (SVG and PNG at each hicolor size), the copyright file and the compressed changelog;
# - the package's dependencies come from the binary (the Qt libraries it links), not only from
#   the hand-written font list;
# - the binary carries the distribution's hardening: full RELRO with BIND_NOW, PIE, the stack
#   protector and _FORTIFY_SOURCE's checked functions;
# - the manual page renders without warnings, and lintian finds no error in the package;
# - Installed-Size is what dpkg-gencontrol would say from the package's contents, and the package
#   packed on another file system (a tmpfs, /dev/shm) is the same byte for byte;
# - scripts/uninstall takes away the install tree, installed twice over, with every folder it
#   made, and leaves the folders that were there before it (one empty, one holding another file);
#   a prefix that the install made (~/.local on a new account) goes too, and a folder above the
#   prefix that the install had to make stays, even where the record names it (as records written by
#   older builds do);
set -euo pipefail
build_dir="$1"
uninstall="$(dirname "$0")/../../scripts/uninstall"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package check: $*"; exit 1; }

app_id=id.tarvenko.kalandra_amorine
icon_sizes=(16 22 24 32 48 64 128 256)
expected=(games/kalandra-amorine share/man/man6/kalandra-amorine.6.gz
          share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml
          share/icons/hicolor/scalable/apps/$app_id.svg
          share/doc/kalandra-amorine/copyright share/doc/kalandra-amorine/changelog.gz)
for size in "${icon_sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

mkdir -p "$scratch/prefix/games" "$scratch/prefix/share/applications"
touch "$scratch/prefix/share/applications/other.desktop"
before="$(cd "$scratch/prefix" && find . | sort)"
cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
for f in "${expected[@]}"; do
  [ -f "$scratch/prefix/$f" ] || fail "install tree lacks $f"
done
for size in "${icon_sizes[@]}"; do
  file "$scratch/prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" |
    grep -q "PNG image data, $size x $size," || fail "the ${size}x${size} icon has another size"
done
desktop-file-validate "$scratch/prefix/share/applications/$app_id.desktop"

man_warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 \
  -l "$scratch/prefix/share/man/man6/kalandra-amorine.6.gz" 2>&1 >/dev/null)"
[ -z "$man_warnings" ] || fail "the manual page has warnings: $man_warnings"
# Every option --help names is in the manual page.
man_text="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$scratch/prefix/share/man/man6/kalandra-amorine.6.gz" 2>/dev/null)"
for option in $("$scratch/prefix/games/kalandra-amorine" --help | grep -Eo '^ +-[-a-zA-Z]+(, --[a-z]+)?' | tr -d ','); do
  grep -q -- "$option" <<<"$man_text" || fail "the manual page does not name $option"
done

"$uninstall" "$scratch/prefix" >/dev/null
after="$(cd "$scratch/prefix" && find . | sort)"
[ "$after" = "$before" ] || fail "removing the install tree left: $(comm -13 <(echo "$before") <(echo "$after") | tr '\n' ' ')"

# Prefixes that do not exist before the install. Each case has a folder of its own that exists;
# "left" is what stays in it after the removal.
# name | prefix, below the case's folder | record names the folders above the prefix | left
uninstall_cases="
new_prefix|.local|no|.
new_prefix_below_a_new_folder|opt/amorine|no|. ./opt
record_naming_folders_above_the_prefix|opt/amorine|yes|. ./opt
"
uninstall_failures=0
while IFS='|' read -r name prefix old_record left; do
  [ -n "$name" ] || continue
  root="$scratch/$name"
  mkdir "$root"
  cmake --install "$build_dir" --prefix "$root/$prefix" >/dev/null
  record="$root/$prefix/share/kalandra-amorine/install-record"
  if [ "$old_record" = yes ]; then
    folder="$root/$prefix"
    while [ "$folder" != "$root" ]; do
      echo "folder $folder" >>"$record"
      folder="$(dirname "$folder")"
    done
  fi
  if ! "$uninstall" "$root/$prefix" >"$scratch/uninstall.out" 2>&1; then
    echo "FAIL $name: scripts/uninstall failed: $(cat "$scratch/uninstall.out")"
    uninstall_failures=$((uninstall_failures + 1))
    continue
  fi
  after="$(cd "$root" && find . | sort | tr '\n' ' ' | sed 's/ $//')"
  if [ "$after" = "$left" ]; then
    echo "ok   $name"
  else
    echo "FAIL $name: left '$after', expected '$left'"
    uninstall_failures=$((uninstall_failures + 1))
  fi
done <<<"$uninstall_cases"
[ $uninstall_failures -eq 0 ] || fail "$uninstall_failures removal case(s) failed"

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/deb" >/dev/null
deb="$(ls "$scratch"/deb/kalandra-amorine_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6svg6 libc6; do
  grep -q "$lib" <<<"$depends" || fail "package does not depend on $lib"
done
contents="$(dpkg-deb -c "$deb")"
for f in "${expected[@]}"; do
  grep -q "\./usr/$f\$" <<<"$contents" || fail "package lacks /usr/$f"
done

# dpkg-gencontrol's count: a file's size in KiB, rounded up; 1 for a folder or a link.
listed_size="$(awk '{ size += /^-/ ? int(($3 + 1023) / 1024) : 1 } END { print size }' <<<"$contents")"
installed_size="$(dpkg-deb -f "$deb" Installed-Size)"
[ "$installed_size" = "$listed_size" ] ||
  fail "Installed-Size is $installed_size, the package's contents make $listed_size"
elsewhere=/dev/shm
if [ -d "$elsewhere" ] && [ -w "$elsewhere" ] &&
  [ "$(stat -f -c %T "$elsewhere")" != "$(stat -f -c %T "$scratch")" ]; then
  other="$(mktemp -d "$elsewhere/amorine-package.XXXXXX")"
  trap 'rm -rf "$scratch" "$other"' EXIT
  cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$other" >/dev/null
  cmp -s "$deb" "$other"/kalandra-amorine_*.deb ||
    fail "the package packed on $(stat -f -c %T "$elsewhere") differs from the one on" \
      "$(stat -f -c %T "$scratch"): Installed-Size $(dpkg-deb -f "$other"/kalandra-amorine_*.deb Installed-Size) against $installed_size"
  echo "Installed-Size: $installed_size, on $(stat -f -c %T "$scratch") and $(stat -f -c %T "$elsewhere") alike"
else
  echo "Installed-Size: $installed_size (no second file system at $elsewhere to pack on)"
fi

dpkg-deb -x "$deb" "$scratch/unpacked"
binary="$scratch/unpacked/usr/games/kalandra-amorine"
dynamic="$(readelf -d "$binary")"
grep -Eq 'FLAGS.*\bNOW\b|BIND_NOW' <<<"$dynamic" || fail "the binary is not linked with BIND_NOW"
readelf -lW "$binary" | grep -q GNU_RELRO || fail "the binary has no RELRO segment"
readelf -h "$binary" | grep -q 'DYN (' || fail "the binary is no position-independent executable"
symbols="$(readelf --dyn-syms -W "$binary")"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the binary has no stack protector"
grep -Eq '__[a-z_]+_chk(@|\b)' <<<"$symbols" || fail "the binary has no _FORTIFY_SOURCE checks"
echo "hardening: BIND_NOW, RELRO, PIE, stack protector, fortified functions"

# lintian: errors fail the check; warnings are shown.
lintian_out="$scratch/lintian.txt"
lintian --fail-on error --display-info "$deb" >"$lintian_out" 2>&1 || {
  cat "$lintian_out"
  fail "lintian reports errors"
}
cat "$lintian_out"
echo "install tree and package are complete; lintian finds no error"
