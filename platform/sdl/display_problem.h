#pragma once
// Whether the game found a display to open its window on. SDL falls back to
// its offscreen driver when no window system answers, and the game would then
// run unseen; that driver (or the dummy one) is only taken when SDL_VIDEODRIVER
// asks for it, as the tests and tools do.

#include <optional>
#include <string>
#include <string_view>

namespace platform::sdl {

struct DisplayEnvironment {
  std::string_view display;          // $DISPLAY
  std::string_view waylandDisplay;   // $WAYLAND_DISPLAY
  std::string_view requestedDriver;  // $SDL_VIDEODRIVER
};

DisplayEnvironment DisplayEnvironmentFromProcess();

// The message for a player when the driver SDL opened (empty: none) shows no window; else nothing.
std::optional<std::string> NoDisplayProblem(const DisplayEnvironment& environment, std::string_view openedDriver);

}  // namespace platform::sdl
