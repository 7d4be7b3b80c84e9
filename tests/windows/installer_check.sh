#!/usr/bin/env bash
# The Windows installer under Wine, as a user without administrator rights meets it: a silent
# install puts the program, its Start-menu entry and its entry in the list of programs in place;
# the entry starts the program; the uninstaller takes all of it away again.
# Usage: installer_check.sh SETUP.exe      (WINEPREFIX names a prepared Wine prefix)
set -euo pipefail
setup="$1"
: "${WINEPREFIX:?a Wine prefix is needed}"
user="$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')"
profile="$WINEPREFIX/drive_c/users/$user"
install_dir="$profile/AppData/Local/Programs/Kalandra Amorine"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kalandra Amorine.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KalandraAmorine'
fail() { echo "installer_check: $*" >&2; exit 1; }

wine "$setup" /S
wineserver --wait
[ -f "$install_dir/kalandra-amorine.exe" ] || fail "no program in $install_dir"
[ -f "$install_dir/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu entry"
entry="$(wine reg query "$key" 2>/dev/null | tr -d '\r')"
grep -q 'DisplayName.*Kalandra Amorine 2.5' <<<"$entry" || fail "not in the list of programs: $entry"
grep -q 'UninstallString.*uninstall.exe' <<<"$entry" || fail "no uninstall command: $entry"

# The Start-menu entry starts the program (offscreen: no display is needed to see it run).
QT_QPA_PLATFORM=offscreen wine start /unix "$shortcut"
for _ in $(seq 60); do
  pgrep -f 'Kalandra Amorine.kalandra-amorine.exe' >/dev/null && break
  sleep 0.5
done
pgrep -f 'Kalandra Amorine.kalandra-amorine.exe' >/dev/null ||
  fail "the Start-menu entry did not start the program"
wineserver -k || true
wineserver --wait || true

# The uninstaller runs a copy of itself from the temporary folder, which removes the original.
wine "$install_dir/uninstall.exe" /S
wineserver --wait
[ ! -e "$install_dir" ] || fail "left behind: $(ls -A "$install_dir")"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left"
if wine reg query "$key" >/dev/null 2>&1; then fail "still in the list of programs"; fi
echo "installer_check: installed, started from the Start menu and uninstalled, nothing left"
