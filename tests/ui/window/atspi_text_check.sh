#!/usr/bin/env bash
# A screen reader that sets a name box's whole text over AT-SPI (SetTextContents) hears whether the
# box took it: yes for a Western name, no for one with an emoji, which the box refuses and takes
# back. Qt's own bridge answers yes to both. Runs the program on a real X server (Xvfb) with its
# own session and accessibility buses, and asks as a screen reader does, through pyatspi.
#
# Usage: atspi_text_check.sh path/to/kalandra-amorine
# Exits 77 (skipped) when Xvfb, xdotool, dbus-run-session, the accessibility bus or pyatspi are
# missing.
set -euo pipefail

program=${1:?usage: $0 path/to/kalandra-amorine}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ATSPI_TEXT_CHECK_BUS:-}" ]; then
  for tool in Xvfb xdotool dbus-run-session dbus-send /usr/bin/python3; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
  if [ ! -x /usr/libexec/at-spi-bus-launcher ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null
  then
    echo "SKIP: the accessibility bus (at-spi2-core) or pyatspi is not installed"
    exit 77
  fi
  ATSPI_TEXT_CHECK_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

source "$here/x_display.sh"
start_xvfb 1024x768x24

# The accessibility bus starts on the first question to it, as a desktop starts it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/app.log" 2>&1 &
app_pid=$!
# The Personality Analyzer, and its name boxes, are made when it is first entered: Alt+1, as a
# user enters it.
window=$(find_window) || { echo "FAIL: no window appeared"; cat "$work/app.log"; exit 1; }
xdotool windowfocus --sync "$window"
xdotool key alt+1

/usr/bin/python3 - "$app_pid" <<'PY'
import sys
import time

import pyatspi

pid = int(sys.argv[1])
box = None
deadline = time.monotonic() + 20
while box is None and time.monotonic() < deadline:
    time.sleep(0.2)
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        box = pyatspi.findDescendant(
            app,
            lambda node: node is not None
            and node.getRoleName() == "text"
            and node.name == "Full Name",
        )
if box is None:
    print("FAIL: the full name box is not on the accessibility bus")
    sys.exit(1)

failures = 0
for asked, expected_answer, expected_text in (
    ("Budi", True, "Budi"),
    ("Budi \U0001F600", False, "Budi"),
    ("Sari", True, "Sari"),
):
    answer = box.queryEditableText().setTextContents(asked)
    held = box.queryText().getText(0, -1)
    if bool(answer) == expected_answer and held == expected_text:
        print(f"ok   {asked!r}: answered {bool(answer)}, the box holds {held!r}")
    else:
        print(f"FAIL {asked!r}: answered {bool(answer)}, the box holds {held!r}; expected "
              f"{expected_answer} and {expected_text!r}")
        failures += 1
sys.exit(1 if failures else 0)
PY
