# Compiling for WebAssembly with Debian's emscripten; programs built here run under node.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# emscripten's loader fetches the .wasm with fetch() where there is one, and node 20's refuses a
# file path; without it the loader reads the file itself.
find_program(AMORINE_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${AMORINE_NODE} --no-experimental-fetch)
