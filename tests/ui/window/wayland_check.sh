#!/usr/bin/env bash
# Shows under a real Wayland compositor (weston, headless, software rendering) that the window is
# a heart there too: Wayland applies no window shape, so the program paints translucent around
# the heart. The compositor's black background must show everywhere outside the heart and its
# two beads; inside, the window paints.
#
# Usage: wayland_check.sh path/to/kalandra-amorine [screenshot.png]
# Exits 77 (skipped) when weston, the Qt Wayland plugin or ImageMagick are missing.
set -euo pipefail

program=${1:?usage: $0 path/to/kalandra-amorine [screenshot.png]}
keep_shot=${2:-}
for tool in weston weston-screenshooter /usr/bin/convert python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
  || { echo "SKIP: the Qt Wayland plugin is not installed"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
chmod 700 "$work"
weston_pid=""
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
locking=false
INI

export XDG_RUNTIME_DIR="$work"
unset DISPLAY
socket="wayland-amorine-check"
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --debug \
  --config="$work/weston.ini" --socket="$socket" >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$work/$socket" ] && break
  sleep 0.1
done
[ -S "$work/$socket" ] || { echo "SKIP: weston did not start"; tail -5 "$work/weston.log"; exit 77; }

export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
"$program" >"$work/app.log" 2>&1 &
app_pid=$!
sleep 3
kill -0 "$app_pid" 2>/dev/null || { echo "FAIL: the program ended"; cat "$work/app.log"; exit 1; }

(cd "$work" && timeout 20 weston-screenshooter >/dev/null 2>&1) || true
shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n1)
[ -n "$shot" ] || { echo "FAIL: no screenshot"; exit 1; }
[ -z "$keep_shot" ] || cp "$shot" "$keep_shot"

# The window stands where the compositor put it: find the bounding box of what it painted.
geometry=$(/usr/bin/convert "$shot" -fuzz 0% -trim -format '%w %h %X %Y' info:)
read -r width height left top <<<"$geometry"
echo "painted area: ${width}x${height} at ${left},${top}"
# The heart touches the window's left and top edges; its right and bottom extremes are single
# points, which an antialiased outline may leave unpainted.
if [ "$width" -lt 511 ] || [ "$width" -gt 512 ] || [ "$height" -lt 459 ] || [ "$height" -gt 460 ]; then
  echo "FAIL: the painted area is not the 512x460 window"
  exit 1
fi
/usr/bin/convert "$shot" -crop "512x460${left}${top}" +repage "$work/window.ppm"
python3 "$here/xvfb_mask_pixels.py" "$work/window.ppm" 1
