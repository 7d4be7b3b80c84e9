#!/usr/bin/env bash
# The Windows installer under Wine, as a user without administrator rights meets it: a silent
# install puts the program, its Start-menu entry and its entry in the list of programs in place;
# the entry starts the program; while it runs, neither a second install nor the uninstaller
# touches it, and both say they did not finish; closed, the uninstaller takes all of it away.
# Nothing reaches the user's own menus or folders.
# Usage: installer_check.sh SETUP.exe      (WINEPREFIX names a prefix made by wine_prefix_init)
set -euo pipefail
setup="$1"
: "${WINEPREFIX:?a Wine prefix is needed}"
source "$(dirname "$0")/wine_prefix.sh"
export WINEDLLOVERRIDES="$wine_dll_overrides"
user="$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')"
profile="$WINEPREFIX/drive_c/users/$user"
install_dir="$profile/AppData/Local/Programs/Kalandra Amorine"
program="$install_dir/kalandra-amorine.exe"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kalandra Amorine.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KalandraAmorine'
fail() { echo "installer_check: $*" >&2; exit 1; }
running() { pgrep -f 'Kalandra Amorine.kalandra-amorine.exe' >/dev/null; }
all_in_place() {  # what
  [ -f "$program" ] || fail "$1: the program is gone"
  [ -f "$install_dir/uninstall.exe" ] || fail "$1: the uninstaller is gone"
  [ -f "$shortcut" ] || fail "$1: the Start-menu entry is gone"
  wine reg query "$key" >/dev/null 2>&1 || fail "$1: the entry in the list of programs is gone"
}

wine "$setup" /S
wineserver --wait
[ -f "$program" ] || fail "no program in $install_dir"
[ -f "$install_dir/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu entry"
entry="$(wine reg query "$key" 2>/dev/null | tr -d '\r')"
grep -q 'DisplayName.*Kalandra Amorine 2.5' <<<"$entry" || fail "not in the list of programs: $entry"
grep -q 'UninstallString.*uninstall.exe' <<<"$entry" || fail "no uninstall command: $entry"

# The Start-menu entry starts the program (offscreen: no display is needed to see it run).
# The installed program is dated 1970 first, so that a replacement would show.
touch -d @0 "$program"
QT_QPA_PLATFORM=offscreen wine start /unix "$shortcut"
for _ in $(seq 60); do
  running && break
  sleep 0.5
done
running || fail "the Start-menu entry did not start the program"

# Installing over the running program changes nothing and says so (error level 2).
status=0
wine "$setup" /S || status=$?
[ "$status" -ne 0 ] || fail "installing over the running program reported success"
[ "$(stat -c %Y "$program")" = 0 ] || fail "the running program was replaced"
all_in_place "installing over the running program"

# So does uninstalling it. The uninstaller runs in place (_?=), so that its error level is the
# answer; a batch file carries the command line, which must end unquoted.
windows_dir="$(winepath -w "$install_dir" 2>/dev/null)"
printf '@"%s\\uninstall.exe" /S _?=%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$windows_dir" "$windows_dir" \
  >"$WINEPREFIX/drive_c/uninstall-in-place.bat"
status=0
wine cmd /c 'C:\uninstall-in-place.bat' || status=$?
[ "$status" -ne 0 ] || fail "uninstalling the running program reported success"
all_in_place "uninstalling the running program"
running || fail "the uninstaller ended the program"
wineserver -k || true
wineserver --wait || true

# The uninstaller runs a copy of itself from the temporary folder, which removes the original.
wine "$install_dir/uninstall.exe" /S
wineserver --wait
[ ! -e "$install_dir" ] || fail "left behind: $(ls -A "$install_dir")"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left"
if wine reg query "$key" >/dev/null 2>&1; then fail "still in the list of programs"; fi

# Wine made no menu entry or icon for the user's own desktop, and the prefix's folders are its own.
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
for folder in "$data_home/applications" "$data_home/icons" "$data_home/desktop-directories" \
  "${XDG_CONFIG_HOME:-$HOME/.config}/menus"; do
  [ -d "$folder" ] || continue
  if grep -rlis 'kalandra' "$folder" >/dev/null || find "$folder" -iname '*kalandra*' | grep -q .; then
    fail "an entry for the program reached $folder"
  fi
done
wine_prefix_check_own_folders || fail "the prefix shares the user's folders"
echo "installer_check: installed, started from the Start menu, kept while it ran, uninstalled," \
  "nothing left"
