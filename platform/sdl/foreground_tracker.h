#pragma once
// Whether the window is in front, from its show, hide and focus changes: the
// desktop's version of a phone app going to the background and coming back.
// Pure: the window maps SDL's events onto WindowChange.

#include <optional>

namespace platform::sdl {

enum class WindowChange { Minimised, Hidden, Restored, Shown, FocusGained, FocusLost };

class ForegroundTracker {
 public:
  // The pause to tell the game (true: gone to the background, false: back),
  // or nothing when the change does not move the window in or out of view.
  // Some window managers bring a minimised window back with focus alone;
  // focus moving between visible windows is not leaving the foreground.
  std::optional<bool> Apply(WindowChange change);
  bool inBackground() const { return inBackground_; }

 private:
  bool inBackground_ = false;
};

}  // namespace platform::sdl
