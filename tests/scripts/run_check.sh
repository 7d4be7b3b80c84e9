#!/usr/bin/env bash
# Runs ./run in a checkout of stand-ins: scripts/setup does nothing, `cmake` writes down how it
# was called and talks on standard output as the real one does ("ninja: no work to do."), and the
# program it "builds" prints its help.
# - A fresh checkout configures once, then builds; a warm tree builds without configuring again
#   (ninja itself re-runs CMake when a CMakeLists.txt changes).
# - A tree whose configure stopped half way (no build.ninja) is configured again.
# - Whatever the tree, `./run --help` prints the help alone on standard output.
set -uo pipefail
run="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

checkout="$scratch/checkout"
mkdir -p "$checkout/scripts" "$scratch/bin"
cp "$run" "$checkout/run"
printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/setup"
log="$scratch/calls"
help='Usage: kalandra-amorine [options]
  -h, --help  this help'
cat >"$scratch/bin/cmake" <<EOF
#!/bin/bash
echo "cmake \$*" >>"$log"
case "\$1" in
  --preset)
    mkdir -p build/app
    echo "-- Configuring done"
    echo "-- Build files have been written to: \$PWD/build"
    : >build/CMakeCache.txt
    : >build/build.ninja ;;
  --build)
    if [ -x build/app/kalandra-amorine ]; then
      echo "ninja: no work to do."
    else
      echo "[1/1] Linking CXX executable app/kalandra-amorine"
      printf '#!/bin/sh\ncat <<"END"\n%s\nEND\n' '$help' >build/app/kalandra-amorine
      chmod +x build/app/kalandra-amorine
    fi ;;
esac
EOF
chmod +x "$scratch/bin/cmake" "$checkout/scripts/setup"

# name | what the tree holds before | calls (regex, one line)
cases="
fresh_checkout|nothing|^cmake --preset release cmake --build --preset release --target kalandra-amorine\$
warm_tree|built|^cmake --build --preset release --target kalandra-amorine\$
configure_stopped_half_way|cache only|^cmake --preset release cmake --build --preset release --target kalandra-amorine\$
"
while IFS='|' read -r name tree calls_re; do
  [ -n "$name" ] || continue
  rm -rf "$checkout/build"
  case "$tree" in
    built)
      (cd "$checkout" && PATH="$scratch/bin:$PATH" ./run --help >/dev/null 2>&1) ;;
    "cache only")
      mkdir -p "$checkout/build" && : >"$checkout/build/CMakeCache.txt" ;;
  esac
  : >"$log"
  (cd "$checkout" && PATH="$scratch/bin:$PATH" ./run --help) >"$scratch/out" 2>"$scratch/err"
  status=$?
  problems=()
  [ $status -eq 0 ] || problems+=("status $status: $(cat "$scratch/err")")
  [ "$(cat "$scratch/out")" = "$help" ] || problems+=("stdout is not the help alone: '$(cat "$scratch/out")'")
  calls="$(tr '\n' ' ' <"$log" | sed 's/ $//')"
  grep -Eq -- "$calls_re" <<<"$calls" || problems+=("calls '$calls'")
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok   $name"
  else
    echo "FAIL $name: ${problems[*]}"
    failures=$((failures + 1))
  fi
done <<<"$cases"

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "./run configures only when it must and keeps the build off standard output"
