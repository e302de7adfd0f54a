/*
 * Keeps the window's size and fullscreen flag as three integers in the settings, and checks the
 * size when it is read back, not when it is written.
 */
#include "platform/window_memory.h"

#include <string>

#include "platform/log.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr const char* kWidthKey = "windowWidth";
constexpr const char* kHeightKey = "windowHeight";
constexpr const char* kFullscreenKey = "windowFullscreen";

// Both ends are allowed: 64 and 8192 pass, 63 does not.
bool SideInRange(int side) { return side >= WindowMemory::kMinSide && side <= WindowMemory::kMaxSide; }

void SetIfChanged(Settings& settings, const char* key, int value) {
  // The fallback is value + 1, so a missing key never looks equal: for 800 it reads 801 and is
  // written.
  if (settings.GetInt(key, value + 1) != value) settings.SetInt(key, value);
}

}  // namespace

std::optional<WindowMemory> RecallWindow(const Settings& settings, Log& log) {
  if (!settings.HasKey(kWidthKey) || !settings.HasKey(kHeightKey)) return std::nullopt;
  WindowMemory window{settings.GetInt(kWidthKey), settings.GetInt(kHeightKey), settings.GetInt(kFullscreenKey) != 0};
  // The settings stay untouched here, so a bad size is logged at each recall until RememberWindow
  // replaces it.
  if (!SideInRange(window.width) || !SideInRange(window.height)) {
    log.Warning("window", "the kept window size " + std::to_string(window.width) + "x" + std::to_string(window.height) +
                              " is out of range; the window opens at its default size");
    return std::nullopt;
  }
  return window;
}

void RememberWindow(Settings& settings, const WindowMemory& window) {
  SetIfChanged(settings, kWidthKey, window.width);
  SetIfChanged(settings, kHeightKey, window.height);
  SetIfChanged(settings, kFullscreenKey, window.fullscreen ? 1 : 0);
}

}  // namespace platform
