/*
 * Reads the display variables and, from them and the driver that was opened, words the message for
 * a game that would run unseen.
 */
#include "platform/sdl/display_problem.h"

#include <cstdlib>

namespace platform::sdl {
namespace {

// Unset and empty variables look the same to the callers. The view points into the process
// environment, so it holds only while that variable is left unchanged.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

bool ShowsNoWindow(std::string_view driver) { return driver.empty() || driver == "offscreen" || driver == "dummy"; }

}  // namespace

DisplayEnvironment DisplayEnvironmentFromProcess() {
  return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("SDL_VIDEODRIVER")};
}

std::optional<std::string> NoDisplayProblem(const DisplayEnvironment& environment, std::string_view openedDriver) {
  // A driver that was asked for is accepted even if it shows nothing, but not when none opened at
  // all.
  if (!environment.requestedDriver.empty() && !openedDriver.empty()) return std::nullopt;
  if (!ShowsNoWindow(openedDriver)) return std::nullopt;
  constexpr std::string_view kWayOut =
      "; start the game in a desktop session, or use --headless to run without a window";
  if (environment.display.empty() && environment.waylandDisplay.empty()) {
    return std::string("no display: neither DISPLAY nor WAYLAND_DISPLAY is set").append(kWayOut);
  }
  // Names just the variables that are set, such as "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0".
  std::string named;
  if (!environment.display.empty()) named.append("DISPLAY=").append(environment.display);
  if (!environment.waylandDisplay.empty()) {
    named.append(named.empty() ? "" : ", ").append("WAYLAND_DISPLAY=").append(environment.waylandDisplay);
  }
  return "cannot open the display (" + named + ")" + std::string(kWayOut);
}

}  // namespace platform::sdl
