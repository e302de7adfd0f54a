/*
 * Fills each pointer in GlApi by expanding the shared function list into one lookup per entry,
 * giving up at the first that comes back null.
 */
#include "platform/sdl/gl_api.h"

#include <SDL.h>

namespace platform::sdl {

bool GlApi::Load(const char*& missing) {
// The # operator builds a string literal, so missing stays readable after Load returns.
#define BRINDLETON_GL_LOAD(type, name)                              \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
  if ((name) == nullptr) {                                          \
    missing = "gl" #name;                                           \
    return false;                                                   \
  }
  BRINDLETON_GL_FUNCTIONS(BRINDLETON_GL_LOAD)
#undef BRINDLETON_GL_LOAD
  return true;
}

}  // namespace platform::sdl
