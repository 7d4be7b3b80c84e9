#!/usr/bin/env bash
# Shows on a real X server what the offscreen platform cannot: the main window is heart-shaped.
# Outside the heart and its two beads nothing of the window is painted, the pointer there is over
# whatever lies behind, and clicks there do not reach the program. Checked at 1x and 2x scale; at
# 3x, too large for the screen, the window opens whole on it at 2x.
#
# Usage: xvfb_mask_check.sh path/to/kalandra-amorine
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or python3 are missing.
set -euo pipefail

program=${1:?usage: $0 path/to/kalandra-amorine}
for tool in Xvfb xdotool /usr/bin/import /usr/bin/convert python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
here=$(cd "$(dirname "$0")" && pwd)

source "$here/x_display.sh"
start_xvfb 1280x1024x24

status=0
for scale in 1 2; do
  echo "== scale $scale"
  QT_SCALE_FACTOR=$scale "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
  if ! window=$(find_window); then
    echo "FAIL: no window appeared"
    cat "$work/app.log"
    exit 1
  fi
  sleep 0.5  # let the first paint land
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$X top=$Y width=$WIDTH height=$HEIGHT
  echo "window $window at $left,$top size ${width}x$height"

  # Pixels: unpainted outside the shape, painted inside it.
  /usr/bin/import -window root "$work/root.png"
  /usr/bin/convert "$work/root.png" -crop "${width}x${height}+${left}+${top}" +repage \
    -depth 8 "$work/window.ppm"
  python3 "$here/xvfb_mask_pixels.py" "$work/window.ppm" "$scale" || status=1

  # The pointer over the corners is over the root window, not over ours.
  for corner in "2 2" "$((width - 3)) 2" "2 $((height - 3))" "$((width - 3)) $((height - 3))"; do
    read -r cx cy <<<"$corner"
    xdotool mousemove $((left + cx)) $((top + cy))
    eval "$(xdotool getmouselocation --shell)"
    if [ "$WINDOW" = "$window" ]; then
      echo "FAIL: the pointer at $cx,$cy outside the heart is over the window"
      status=1
    fi
  done
  xdotool mousemove $((left + width / 2)) $((top + height / 2))
  eval "$(xdotool getmouselocation --shell)"
  if [ "$WINDOW" != "$window" ]; then
    echo "FAIL: the pointer in the middle of the heart is not over the window"
    status=1
  fi

  # A click on the corner of the exit label that sticks out of its bead would end the program,
  # and a drag from a corner of the background would move the window: neither may happen.
  xdotool mousemove $((left + 508 * scale)) $((top + 35 * scale)) click 1
  xdotool mousemove $((left + 3 * scale)) $((top + 3 * scale)) mousedown 1
  xdotool mousemove $((left + 60 * scale)) $((top + 60 * scale)) mouseup 1
  sleep 0.5
  if ! kill -0 "$app_pid" 2>/dev/null; then
    echo "FAIL: a click outside the bead reached the exit label"
    status=1
  else
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$X" != "$left" ] || [ "$Y" != "$top" ]; then
      echo "FAIL: a drag outside the heart moved the window"
      status=1
    fi
    # Inside the bead the same label does end the program: the check above could fail.
    xdotool mousemove $((left + 497 * scale)) $((top + 22 * scale)) click 1
    for _ in $(seq 50); do
      kill -0 "$app_pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$app_pid" 2>/dev/null; then
      echo "FAIL: a click on the exit bead did not end the program"
      status=1
      kill "$app_pid"
    fi
  fi
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
done

# At QT_SCALE_FACTOR=3 the window (1536 x 1380) would not fit this 1280 x 1024 screen, and used to
# open with its left part off it. It opens at the largest quarter step at which it fits, 2, whole
# on the screen, and says so.
echo "== scale 3 on 1280 x 1024"
QT_SCALE_FACTOR=3 "$program" >"$work/app.log" 2>&1 &
app_pid=$!
if ! window=$(find_window); then
  echo "FAIL: no window appeared"
  cat "$work/app.log"
  exit 1
fi
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window at $X,$Y size ${WIDTH}x$HEIGHT"
if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 1280 ] || [ $((Y + HEIGHT)) -gt 1024 ] ||
  [ "$WIDTH" != 1024 ] || [ "$HEIGHT" != 920 ]; then
  echo "FAIL: the window is not whole on the screen at scale 2"
  status=1
fi
if ! grep -qx 'kalandra-amorine: the window does not fit the screen at QT_SCALE_FACTOR 3; using 2.' \
  "$work/app.log"; then
  echo "FAIL: no line saying the factor was lowered"
  cat "$work/app.log"
  status=1
fi
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""

if [ $status -eq 0 ]; then echo "PASS"; fi
exit $status
