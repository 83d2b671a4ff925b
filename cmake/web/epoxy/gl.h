#pragma once
// The browser has WebGL 2, which is GLES 3.0: the renderer's GL calls come from Emscripten.
#include <GLES3/gl3.h>
