/*
 * Shows the text in an SDL error box without a parent window.
 */
#include "platform/sdl/startup_error.h"

#include <SDL.h>

namespace platform::sdl {

void ShowStartupError(const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brindleton cannot start", text.c_str(), nullptr);
}

}  // namespace platform::sdl
