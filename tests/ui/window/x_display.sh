# Sourced by the checks that run the program on a real X server: a scratch folder ($work), an
# Xvfb of the size given to start_xvfb on a free display, the program's window found by its
# process ($app_pid), and both processes and the folder gone at exit.

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A black root window (-br): whatever the window does not paint shows black.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -br 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
}

# Waits until the program's window is mapped and prints its id; fails if the program ends first.
find_window() {
  for _ in $(seq 200); do
    local id
    id=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    if ! kill -0 "$app_pid" 2>/dev/null; then return 1; fi
    sleep 0.1
  done
  return 1
}
