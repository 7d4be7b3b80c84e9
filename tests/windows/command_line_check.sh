#!/usr/bin/env bash
# The Windows program's command line under Wine, started from a console as a user would: --help
# and --version answer on standard output (the program attaches to the console it was started
# from) and speak of Windows' window system only; a wrong argument gets one line and status 2, with
# its control characters escaped.
# Usage: command_line_check.sh PROGRAM.exe      (WINEPREFIX names a prepared Wine prefix)
set -uo pipefail
program="$1"
failures=0
fail() { echo "command_line_check: $*" >&2; failures=$((failures + 1)); }

out="$(wine "$program" --version 2>/dev/null | tr -d '\r')"
[[ "$out" =~ ^Kalandra\ Amorine\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $out"

out="$(wine "$program" --help 2>/dev/null | tr -d '\r')"
grep -q '^Usage: kalandra-amorine ' <<<"$out" || fail "--help printed no usage: $out"
grep -q -- '-platform NAME   the window system plugin: windows, offscreen$' <<<"$out" ||
  fail "--help does not name Windows' plugins: $out"
if grep -qE 'X11|xcb|Wayland' <<<"$out"; then fail "--help speaks of Linux's window systems: $out"; fi

err="$(wine "$program" --bogus 2>&1 >/dev/null)"
status=$?
err="${err//$'\r'/}"
[ "$status" -eq 2 ] || fail "--bogus exited with $status"
[ "$err" = "kalandra-amorine: unknown option '--bogus'
Try 'kalandra-amorine --help' for more information." ] || fail "--bogus said: $err"

# Escape sequences typed into an argument are shown, not sent to the console.
err="$(wine "$program" $'--\e]0;X\a\e[2J' 2>&1 >/dev/null)"
status=$?
err="${err//$'\r'/}"
[ "$status" -eq 2 ] || fail "an option with escape sequences exited with $status"
[ "$err" = "kalandra-amorine: unknown option '--\\x1b]0;X\\x07\\x1b[2J'
Try 'kalandra-amorine --help' for more information." ] || fail "an option with escape sequences said: $err"

[ "$failures" -eq 0 ] && echo "command_line_check: --help, --version and a wrong option answer as on Debian"
exit "$((failures > 0))"
