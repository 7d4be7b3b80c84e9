#!/usr/bin/env bash
# Configures the project afresh, as ./test does, and wants it quiet: no "Could NOT find" (a
# package that Qt's CMake files look for and the set-up does not install) and no CMake warning.
set -uo pipefail
source_dir="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cmake -S "$source_dir" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DAMORINE_BUILD_TESTS=ON -DAMORINE_BUILD_BENCH=ON >"$scratch/log" 2>&1 || {
  cat "$scratch/log"
  echo "configure check: the configure step failed"
  exit 1
}
if grep -E 'Could NOT find|CMake Warning' "$scratch/log"; then
  echo "configure check: the configure step is not quiet"
  exit 1
fi
echo "the configure step finds everything it looks for"
