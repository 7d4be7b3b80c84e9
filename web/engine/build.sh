#!/bin/sh
# Builds the web engine into build-web/engine and copies amorine_engine.js, amorine_engine.wasm and
# engine.js into OUTDIR (default: build-web/engine/out).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${AMORINE_WEB_ENGINE_BUILD:-$root/build-web/engine}
out=${1:-$build/out}
# Debian's emscripten finds its node packages here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/wasm32-emscripten.cmake" >&2
fi
cmake --build "$build" --target amorine_engine_web -j 2 >&2
mkdir -p "$out"
cp "$build/amorine_engine.js" "$build/amorine_engine.wasm" "$here/engine.js" "$here/engine.d.ts" "$out/"
echo "$out"
