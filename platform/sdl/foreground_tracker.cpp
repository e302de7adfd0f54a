/*
 * Folds window changes into one background flag and reports only its flips, so a minimise followed
 * by a hide tells the game once.
 */
#include "platform/sdl/foreground_tracker.h"

namespace platform::sdl {

std::optional<bool> ForegroundTracker::Apply(WindowChange change) {
  switch (change) {
    case WindowChange::Minimised:
    case WindowChange::Hidden:
      if (inBackground_) return std::nullopt;
      inBackground_ = true;
      return true;
    case WindowChange::Restored:
    case WindowChange::Shown:
    case WindowChange::FocusGained:
      if (!inBackground_) return std::nullopt;
      inBackground_ = false;
      return false;
    // Losing focus alone leaves the window in view.
    case WindowChange::FocusLost: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace platform::sdl
