#!/usr/bin/env bash
# Runs the program as a user would from a terminal, with and without a display: --help and
# --version answer on standard output before any window system is touched, wrong arguments get
# a short complaint and status 2, and a missing display or a window system plugin that is not
# installed (named beside those that are) gets one clear line and status 1, never Qt's abort.
# What was typed is echoed with its control characters escaped, and a style sheet that Qt could not
# read safely is refused before Qt starts. A scale factor below 1 is replaced by 1 with one line, and
# the window ignores the file-size limit's signal from its start. Every case starts without
# DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM.
set -uo pipefail
program="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

no_display='^kalandra-amorine: no display found.*; run it in an X11 or Wayland session\.$'
# The plugins Qt has here, in order, after a wrong name: at least the two that Qt Gui itself
# brings (wayland comes in a package of its own).
installed='([a-z0-9-]+, )*offscreen, ([a-z0-9-]+, )*xcb(, [a-z0-9-]+)*'
# Escape sequences that would retitle and clear the terminal, and what the complaint shows instead.
hostile=$'--\e]0;X\a\e[2J'
hostile_shown='--\\x1b\]0;X\\x07\\x1b\[2J'
hostile_platform=$'\e[2J'
hostile_platform_shown='\\x1b\[2J'
mkfifo "$scratch/pipa.qss"
printf 'QToolTip { color: black; }\n' >"$scratch/klasik.qss"
# name | environment | arguments | status | stdout (regex) | stderr (regex) | stderr lines
cases="
help|                         |--help                 |0|^Usage: kalandra-amorine |^$|0
short_help|                   |-h                     |0|^Usage: kalandra-amorine |^$|0
help_despite_bad_platform|QT_QPA_PLATFORM=nonexistent|--help|0|^Usage: kalandra-amorine |^$|0
version|                      |--version              |0|^Kalandra Amorine [0-9]+\.[0-9]+\.[0-9]+$|^$|0
short_version|                |-V                     |0|^Kalandra Amorine [0-9.]+$|^$|0
version_after_platform|       |-platform offscreen --version|0|^Kalandra Amorine [0-9.]+$|^$|0
version_after_style|          |--style fusion -reverse -V|0|^Kalandra Amorine [0-9.]+$|^$|0
unknown_option|               |--bogus                |2|^$|^kalandra-amorine: unknown option '--bogus'$|2
unknown_after_qt_option|      |-platform offscreen -x  |2|^$|^kalandra-amorine: unknown option '-x'$|2
argument_not_taken|           |Budi                   |2|^$|^kalandra-amorine: unexpected argument 'Budi'$|2
qt_option_without_value|      |-platform              |2|^$|^kalandra-amorine: option '-platform' needs a value$|2
control_characters_escaped|   |$hostile               |2|^$|^kalandra-amorine: unknown option '$hostile_shown'$|2
control_characters_in_platform||-platform $hostile_platform|1|^$|^kalandra-amorine: the window system plugin '$hostile_platform_shown' is not available; available: $installed\.$|1
style_sheet_zero_device|      |-platform offscreen -stylesheet /dev/zero|2|^$|^kalandra-amorine: style sheet '/dev/zero' is not a regular file$|2
style_sheet_fifo|             |-platform offscreen --stylesheet=$scratch/pipa.qss|2|^$|^kalandra-amorine: style sheet '.*/pipa.qss' is not a regular file$|2
no_display|                   |                       |1|^$|$no_display|1
unknown_platform|QT_QPA_PLATFORM=nonexistent|         |1|^$|^kalandra-amorine: the window system plugin 'nonexistent' is not available; available: $installed\.$|1
unknown_platform_option|      |-platform bogus        |1|^$|^kalandra-amorine: the window system plugin 'bogus' is not available; available: $installed\.$|1
unknown_platforms_with_arguments|QT_QPA_PLATFORM=bogus:x=1;nonexistent| |1|^$|^kalandra-amorine: the window system plugin 'bogus:x=1;nonexistent' is not available; available: $installed\.$|1
unknown_platform_beside_empty_path||-platformpluginpath /nonexistent -platform bogus|1|^$|^kalandra-amorine: the window system plugin 'bogus' is not available; available: $installed\.$|1
x_server_unreachable|DISPLAY=:4242 QT_QPA_PLATFORM=xcb| |1|^$|$no_display|1
x_server_unreachable_named_in_capitals|DISPLAY=:4242 QT_QPA_PLATFORM=XCB:nograb| |1|^$|$no_display|1
wayland_unreachable|WAYLAND_DISPLAY=nowhere-4242 QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=/tmp| |1|^$|$no_display|1
wayland_session_without_compositor|WAYLAND_DISPLAY=nowhere-4242 XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=/tmp| |1|^$|$no_display|1
"

trim() { sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' <<<"$1"; }

while IFS='|' read -r name environment arguments status out_re err_re err_lines; do
  [ -n "$name" ] || continue
  read -ra env_words <<<"$(trim "$environment")"
  read -ra arg_words <<<"$(trim "$arguments")"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${env_words[@]}" \
    timeout 30 "$program" "${arg_words[@]}" >"$scratch/out" 2>"$scratch/err"
  got=$?
  problems=()
  [ "$got" = "$(trim "$status")" ] || problems+=("status $got, expected $(trim "$status")")
  first_out="$(head -n1 "$scratch/out")"
  first_err="$(head -n1 "$scratch/err")"
  grep -Eq -- "$(trim "$out_re")" <<<"$first_out" || problems+=("stdout starts '$first_out'")
  grep -Eq -- "$(trim "$err_re")" <<<"$first_err" || problems+=("stderr starts '$first_err'")
  if LC_ALL=C grep -q '[[:cntrl:]]' "$scratch/out" "$scratch/err"; then
    problems+=("control characters on the terminal")
  fi
  lines="$(wc -l <"$scratch/err")"
  [ "$lines" = "$(trim "$err_lines")" ] || problems+=("$lines lines on stderr")
  if grep -q 'Reinstalling' "$scratch/err"; then problems+=("Qt's abort message"); fi
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok   $name"
  else
    echo "FAIL $name: ${problems[*]}"
    sed 's/^/       | /' "$scratch/err" | head -n 8
    failures=$((failures + 1))
  fi
done <<<"$cases"

# Qt's own -platform reaches Qt and wins over the environment: the window runs until stopped.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=nonexistent \
  timeout 4 "$program" -platform offscreen >"$scratch/out" 2>"$scratch/err"
got=$?
if [ $got -eq 124 ]; then
  echo "ok   platform_option_runs_the_window"
else
  echo "FAIL platform_option_runs_the_window: status $got"
  head -n 8 "$scratch/err"
  failures=$((failures + 1))
fi

# A small style sheet that is a regular file reaches Qt, and the window runs.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  timeout 4 "$program" -platform offscreen -stylesheet "$scratch/klasik.qss" >"$scratch/out" \
  2>"$scratch/err"
got=$?
if [ $got -eq 124 ] && ! grep -q 'style sheet' "$scratch/err"; then
  echo "ok   style_sheet_taken"
else
  echo "FAIL style_sheet_taken: status $got"
  head -n 8 "$scratch/err"
  failures=$((failures + 1))
fi

# A scale factor below 1, under which Qt leaves parts of the window undrawn, is replaced by 1 with
# one line that says so; the window runs.
for factor in 0.5 0; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_SCALE_FACTOR=$factor \
    timeout 4 "$program" -platform offscreen >"$scratch/out" 2>"$scratch/err"
  got=$?
  expected="kalandra-amorine: QT_SCALE_FACTOR '$factor' is below 1, where parts of the window are not drawn; using 1."
  if [ $got -eq 124 ] && [ "$(head -n1 "$scratch/err")" = "$expected" ] &&
    [ "$(grep -c QT_SCALE_FACTOR "$scratch/err")" = 1 ]; then
    echo "ok   scale_factor_below_one_$factor"
  else
    echo "FAIL scale_factor_below_one_$factor: status $got"
    head -n 8 "$scratch/err"
    failures=$((failures + 1))
  fi
done

# From its start the window ignores the signal of the file-size limit (ulimit -f), so that a save
# past the limit is refused with a message rather than ending the program. /proc shows the
# ignored signals as a mask, signal N as bit N-1.
ignores_file_size_signal() {
  local mask
  mask="$(awk '/^SigIgn:/ { print $2 }' "/proc/$1/status" 2>/dev/null)" || return 1
  [ -n "$mask" ] && (((16#$mask >> ($(kill -l XFSZ) - 1)) & 1))
}
if ignores_file_size_signal $$; then
  echo "skip file_size_signal_ignored: this shell ignores it already, so the window would inherit it"
else
  (
    ulimit -f 50
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform offscreen
  ) >"$scratch/out" 2>"$scratch/err" &
  window=$!
  ignored=no
  for _ in $(seq 50); do
    if ignores_file_size_signal "$window"; then ignored=yes && break; fi
    sleep 0.1
  done
  if [ "$ignored" = yes ] && kill -0 "$window" 2>/dev/null; then
    echo "ok   file_size_signal_ignored"
  else
    echo "FAIL file_size_signal_ignored: the window does not ignore SIGXFSZ"
    head -n 8 "$scratch/err"
    failures=$((failures + 1))
  fi
  kill "$window" 2>/dev/null
  wait "$window" 2>/dev/null
fi

# Qt's own warnings may repeat what was typed: they reach the terminal escaped, laid out as Qt wrote
# them.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  timeout 4 "$program" -platform offscreen -style "$hostile_platform" >"$scratch/out" 2>"$scratch/err"
got=$?
if [ $got -eq 124 ] && grep -q "invalid style override '$hostile_platform_shown'" "$scratch/err" &&
  ! LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$scratch/err"; then
  echo "ok   qt_warning_escaped"
else
  echo "FAIL qt_warning_escaped: status $got"
  head -n 8 "$scratch/err" | cat -A
  failures=$((failures + 1))
fi

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "all command-line cases pass"
