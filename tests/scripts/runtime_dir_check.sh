#!/usr/bin/env bash
# Every test runs with a private runtime folder of its own, as Qt wants one: XDG_RUNTIME_DIR is
# set to a folder of the user's with mode 0700, whatever the caller's environment, and the
# program starts without Qt's warning about it.
set -uo pipefail
program="$1"
fail() { echo "runtime folder check: $*"; exit 1; }

[ -n "${XDG_RUNTIME_DIR:-}" ] || fail "XDG_RUNTIME_DIR is not set"
[ -d "$XDG_RUNTIME_DIR" ] || fail "$XDG_RUNTIME_DIR is no folder"
[ "$(stat -c %a "$XDG_RUNTIME_DIR")" = 700 ] || fail "$XDG_RUNTIME_DIR has mode $(stat -c %a "$XDG_RUNTIME_DIR")"
[ "$(stat -c %u "$XDG_RUNTIME_DIR")" = "$(id -u)" ] || fail "$XDG_RUNTIME_DIR is someone else's"

err="$(mktemp)"
trap 'rm -f "$err"' EXIT
timeout 3 "$program" -platform offscreen >/dev/null 2>"$err"
status=$?
[ $status -eq 124 ] || fail "the program ended with status $status: $(head -n 3 "$err")"
if grep -q 'QStandardPaths' "$err"; then fail "Qt warns: $(grep 'QStandardPaths' "$err")"; fi
echo "the runtime folder is private and Qt is quiet about it"
