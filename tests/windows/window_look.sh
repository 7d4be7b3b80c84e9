#!/usr/bin/env bash
# The Windows program on an X server under Wine, driven as a user would, at one display scaling:
# the home screen, a match, the card on the clipboard, the Riwayat window. Screenshots and what
# the clipboard offers go to OUT_DIR, to be looked at beside the same steps on Debian. It fails if
# Riwayat does not fit the screen (1920 x 1080, a common one), or if Wine reads file names in
# another code page than an Indonesian Windows would.
# Usage: window_look.sh PROGRAM.exe SCALE OUT_DIR    (SCALE: 100, 125, 150 or 200; WINEPREFIX set)
set -euo pipefail
program="$1"
scale="$2"
out="$3"
: "${WINEPREFIX:?a Wine prefix is needed}"
mkdir -p "$out"
display=:$((150 + RANDOM % 50))
scratch="$(mktemp -d)"
screen_width=1920
screen_height=1080
fail() { echo "window_look: $*" >&2; exit 1; }

# An Indonesian Windows, as the program's users have: dates are typed day, month, year. Wine takes
# Windows' code page from the locale, which must exist (scripts/windows generates it into the build
# folder and sets LOCPATH); without it the code page is ASCII and an "é" in a file name turns into
# two characters.
export LANG=id_ID.UTF-8 LC_ALL=id_ID.UTF-8
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] ||
  fail "the locale id_ID.UTF-8 is missing (generate it with localedef, or run scripts/windows look)"

# Windows' display scaling is its logical DPI: 96 at 100 %.
dpi=$((96 * scale / 100))
wineserver -k 2>/dev/null || true
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver --wait || true

Xvfb "$display" -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp -br >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
cleanup() {
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The program's own history folder is the prefix's %APPDATA%: start from an empty one.
user="$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')"
rm -rf "$WINEPREFIX/drive_c/users/$user/AppData/Roaming/kalandra-amorine"

# A folder named "é" is one character to Windows: one byte in any of its code pages.
check_dir="$WINEPREFIX/drive_c/name-check"
rm -rf "$check_dir"
mkdir -p "$check_dir/é"
listed="$(wine cmd /c 'dir /b C:\name-check' 2>/dev/null | tr -d '\r\n')"
rm -rf "$check_dir"
bytes="$(printf %s "$listed" | wc -c)"
[ "$bytes" -eq 1 ] || fail "Wine reads the file name \"é\" as $bytes characters"

wine "$program" >"$scratch/program.log" 2>&1 &
win="$(timeout 60 xdotool search --sync --onlyvisible --name '^Kalandra Amorine' | head -n1)"
sleep 2
read -r wx wy < <(xdotool getwindowgeometry "$win" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
read -r ww wh < <(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, p, "x"); print p[1], p[2]}')
echo "window: ${ww}x${wh} at $wx,$wy; title: $(xdotool getwindowname "$win")"

# Positions in the window's own units, scaled as Windows scales them.
at() { echo $(($1 * scale / 100)); }
click() { xdotool mousemove "$((wx + $(at "$1")))" "$((wy + $(at "$2")))" click 1; sleep 0.4; }
type_into() {  # x y text
  click "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 40 "$3"
}
shot() {  # name
  import -window root -crop "${ww}x${wh}+$wx+$wy" +repage "$out/$1.png"
  echo "$out/$1.png"
}

click 200 300  # focus the window, on the background
shot "home-$scale"
# The pointer comes to rest on the first toolbar button in small steps, as a hand moves it.
for step in 1 2 3 4 5; do
  xdotool mousemove "$((wx + $(at $((290 + step)))))" "$((wy + $(at $((40 + step)))))"
  sleep 0.1
done
sleep 2
import -window root -crop "$((ww + $(at 200)))x${wh}+$wx+$wy" +repage "$out/tooltip-$scale.png"
echo "$out/tooltip-$scale.png"

click $((322 + 22)) $((15 + 17))  # Match Indicator
type_into $((45 + 60)) $((150 + 8)) "Budi Santoso"
type_into $((55 + 60)) $((175 + 8)) "Budi"
type_into $((82 + 30)) $((200 + 11)) "17081980"
type_into $((335 + 60)) $((150 + 8)) "Sri Wahyuni"
type_into $((335 + 60)) $((175 + 8)) "Yuni"
type_into $((330 + 30)) $((200 + 11)) "02031982"
click $((227 + 27)) $((231 + 27))  # the heart
sleep 8
shot "match-$scale"

# The card on the clipboard: what Wine offers X programs from Windows' clipboard.
xdotool key ctrl+c
sleep 2
timeout 10 xclip -selection clipboard -t TARGETS -o >"$out/clipboard-$scale.txt" 2>&1 || true
timeout 10 xclip -selection clipboard -t image/png -o >"$out/clipboard-$scale.png" 2>/dev/null || true
echo "clipboard offers: $(tr '\n' ' ' <"$out/clipboard-$scale.txt")"

xdotool key ctrl+h
history="$(timeout 20 xdotool search --sync --onlyvisible --name '^Riwayat' | head -n1)"
sleep 2
import -window "$history" "$out/riwayat-$scale.png"
echo "$out/riwayat-$scale.png"
# Riwayat opens whole on the screen, at every scaling.
read -r hx hy < <(xdotool getwindowgeometry "$history" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
read -r hw hh < <(xdotool getwindowgeometry "$history" | awk '/Geometry/ {split($2, p, "x"); print p[1], p[2]}')
echo "Riwayat: ${hw}x${hh} at $hx,$hy on a ${screen_width}x${screen_height} screen"
[ "$hx" -ge 0 ] && [ "$hy" -ge 0 ] && [ $((hx + hw)) -le "$screen_width" ] &&
  [ $((hy + hh)) -le "$screen_height" ] || fail "Riwayat does not fit the screen at $scale %"

# Back to the main window: a drag by the background.
xdotool key Escape
sleep 1
click 200 300
sleep 1
xdotool mousemove "$((wx + $(at 250)))" "$((wy + $(at 420)))" mousedown 1
sleep 0.3
xdotool mousemove_relative --sync 60 40
sleep 0.3
xdotool mouseup 1
sleep 1
read -r nx ny < <(xdotool getwindowgeometry "$win" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
echo "dragged by 60,40: from $wx,$wy to $nx,$ny"
wx=$nx
wy=$ny
# Minimising needs a window manager, which this X server runs without: not tried here.

# F1's list of keys, whose columns line up in whatever face Windows draws it with.
click 200 300
xdotool key F1
keys="$(timeout 20 xdotool search --sync --onlyvisible --name '^Kalandra Amorine [0-9.]+$' | head -n1)"
sleep 1
import -window "$keys" "$out/keys-$scale.png"
echo "$out/keys-$scale.png"
xdotool key Return
