#pragma once
// An error that stops the game before its window opens, shown in a message
// box: a player who starts it from the launcher sees no terminal.

#include <string>

namespace platform::sdl {

// Returns at once when no display can show it.
void ShowStartupError(const std::string& text);

}  // namespace platform::sdl
