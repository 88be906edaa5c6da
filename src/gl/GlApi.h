#pragma once

// The one place the renderer names its GL header. The desktop loads GL 3.3 core through
// libepoxy; the browser build links WebGL 2 through Emscripten's GLES 3 header. Every other
// file in src/gl includes this one, so the renderer's code is the same on both.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
