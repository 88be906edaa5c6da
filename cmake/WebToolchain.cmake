# Cross-compiles Fogstep for the browser with Debian's Emscripten (scripts/web.sh uses it).
set(FOGSTEP_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Where Emscripten is installed")
include(${FOGSTEP_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
