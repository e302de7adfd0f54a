#pragma once
// The window as the player left it (its size in window points and whether it
// was fullscreen), kept in the game's settings so that the next start opens
// it the same way.

#include <optional>

namespace platform {

class Log;
class Settings;

struct WindowMemory {
  int width = 0;
  int height = 0;
  bool fullscreen = false;
  static constexpr int kMinSide = 64;
  static constexpr int kMaxSide = 8192;
  bool operator==(const WindowMemory&) const = default;
};

// None when nothing was kept; a kept size out of range is logged and forgotten.
std::optional<WindowMemory> RecallWindow(const Settings& settings, Log& log);
// Writes only what changed, so an unchanged window costs no write.
void RememberWindow(Settings& settings, const WindowMemory& window);

}  // namespace platform
