# Sourced by the Windows scripts: a Wine prefix that keeps to itself. Wine's menu builder, which
# would copy every Start-menu entry and icon into the user's own menus, is off; and the prefix's
# Desktop, Documents, Pictures and the rest, which Wine links to the user's home, become folders
# of the prefix, so that a card saved in a test stays in the build folder.

# Wine's settings for every run in these prefixes (exported by the caller).
wine_dll_overrides="mscoree,mshtml,winemenubuilder.exe=d"

# Usage: wine_prefix_init      (WINEPREFIX names the prefix; made if it is new)
wine_prefix_init() {
  WINEDLLOVERRIDES="$wine_dll_overrides" wineboot --init >/dev/null 2>&1 || true
  wineserver --wait || true
  wine_prefix_own_folders
}

# Turns the prefix's links to the user's home into folders of its own (Wine leaves a folder it
# finds there as it is, also when it updates the prefix).
wine_prefix_own_folders() {
  local folder target
  for folder in "$WINEPREFIX"/drive_c/users/*/*; do
    [ -L "$folder" ] || continue
    target="$(readlink -f "$folder")"
    case "$target" in "$WINEPREFIX"/*) continue ;; esac
    rm "$folder"
    mkdir "$folder"
  done
}

# Fails unless every folder of the prefix's users is the prefix's own.
# Usage: wine_prefix_check_own_folders
wine_prefix_check_own_folders() {
  local folder
  for folder in "$WINEPREFIX"/drive_c/users/*/*; do
    case "$(readlink -f "$folder")" in
      "$WINEPREFIX"/*) ;;
      *) echo "wine prefix: $folder leads out of the prefix" >&2; return 1 ;;
    esac
  done
}
