/*
 * Shrinks a wanted window size to the room under the title bar and centres it there; a size that
 * already fits is kept.
 */
#include "platform/sdl/window_fit.h"

#include <algorithm>

namespace platform::sdl {

WindowRect FitWindow(int width, int height, const WindowRect& usable) {
  const long long roomWidth = std::max(usable.width, 1);
  const long long roomHeight = std::max(usable.height - kTitleBarRoom, 1);
  long long w = std::max(width, 1);
  long long h = std::max(height, 1);
  // Whole points, shape kept: the side that overflows more sets the scale.
  if (w * roomHeight > h * roomWidth) {
    if (w > roomWidth) {
      h = std::max(h * roomWidth / w, 1LL);
      w = roomWidth;
    }
  } else if (h > roomHeight) {
    w = std::max(w * roomHeight / h, 1LL);
    h = roomHeight;
  }
  WindowRect window;
  window.width = static_cast<int>(w);
  window.height = static_cast<int>(h);
  window.x = usable.x + (usable.width - window.width) / 2;
  window.y = usable.y + kTitleBarRoom + static_cast<int>((roomHeight - h) / 2);
  return window;
}

}  // namespace platform::sdl
