#pragma once
// The GL the window asks for: OpenGL 3.3 core on the desktop, OpenGL ES 3.0
// (WebGL 2) in a browser. Shaders are written once, in what the two share, and
// get the version line of the one in use when they are compiled.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

namespace platform::sdl {

#ifdef __EMSCRIPTEN__
inline constexpr int kGlMajorVersion = 3;
inline constexpr int kGlMinorVersion = 0;
inline constexpr const char* kGlName = "OpenGL ES 3.0";
inline constexpr const char* kShaderHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
// ES has no BGRA uploads.
inline constexpr GLenum kWindowOrderFormat = GL_RGBA;
inline constexpr bool kWindowOrderBlueFirst = false;
#else
inline constexpr int kGlMajorVersion = 3;
inline constexpr int kGlMinorVersion = 3;
inline constexpr const char* kGlName = "OpenGL 3.3";
inline constexpr const char* kShaderHeader = "#version 330 core\n";
// The byte order software renderers keep a window in: an upload in it needs no conversion.
inline constexpr GLenum kWindowOrderFormat = GL_BGRA;
inline constexpr bool kWindowOrderBlueFirst = true;
#endif

}  // namespace platform::sdl
