#pragma once
// Where the first window goes on the display it opens on: a size taller or
// wider than the display's usable area (the screen less its panels) is scaled
// down, keeping its shape, with room left above it for the title bar; the
// window is centred in that area. Pure: the window reads the area from SDL.

namespace platform::sdl {

struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowRect&) const = default;
};

// Window points the window manager's title bar takes above the window.
inline constexpr int kTitleBarRoom = 40;

WindowRect FitWindow(int width, int height, const WindowRect& usable);

}  // namespace platform::sdl
