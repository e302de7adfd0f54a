#pragma once
// The SDL2 window with its OpenGL 3.3 core context and loaded GL functions.
// High-DPI aware: drawing and input use drawable pixels.

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/gl_api.h"
#include "platform/sdl/picture.h"

struct SDL_Window;

namespace platform {
class Log;
}

namespace platform::sdl {

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

struct WindowOptions {
  int width = 540;  // window points; portrait by default
  int height = 960;
  bool resizable = true;
  // Scaled down to fit the display's usable area (window_fit.h): a player's
  // start, not a measurement at a fixed size.
  bool fitDisplay = false;
  bool fullscreen = false;  // the desktop's fullscreen, at the display's own mode
  Picture icon;             // empty: the window system's
  // The player's changes of size and fullscreen are kept in the game's
  // settings (platform/window_memory.h) for the next start.
  bool remember = false;
  // Samples per pixel the frame is drawn with, for smooth 3D edges: 0 or 1
  // none, kDefaultSamples the renderer's choice (see ChosenSamples).
  int multisamples = kDefaultSamples;
  static constexpr int kDefaultSamples = -1;
};

// How a swap waits for the display.
enum class SwapSync { Adaptive, EveryRefresh, Off };

class SdlWindow {
 public:
  // Needs SDL's video subsystem. Returns null and sets `error` when no GL 3.3 context exists.
  // Where the display's area cannot be read, the window opens centred at its size, logged.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error, Log& log);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  const GlApi& gl() const { return gl_; }
  SDL_Window* handle() const { return window_; }
  unsigned id() const;
  // Drawable pixels, and drawable pixels per window point.
  void DrawableSize(int& width, int& height) const;
  float PixelsPerPoint() const;
  void Swap();
  // Swaps wait for vertical sync where wanted and the driver offers it: adaptive
  // first (a late frame tears instead of waiting a whole refresh), then plain.
  SwapSync SetSync(bool wanted);
  bool fullscreen() const;
  // Leaving, the window takes `windowed` again: without a window manager (or
  // offscreen) it would stay at the display's size. False, with `error` set,
  // when the window system refuses.
  bool SetFullscreen(bool on, WindowSize windowed, std::string& error);
  // The size in window points as a window (not fullscreen, not maximised, not
  // the whole display's while fullscreen comes or goes), else none.
  std::optional<WindowSize> WindowedSize() const;
  // The refresh rate of the window's display, 60 when it does not say.
  int RefreshHertz() const;
  // The back buffer as last drawn, rows top to bottom.
  Picture ReadPixels() const;

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  GlApi gl_;
};

}  // namespace platform::sdl
