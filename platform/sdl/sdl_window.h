#pragma once
// The SDL2 window with its OpenGL 3.3 core context and loaded GL functions.
// High-DPI aware: drawing and input use drawable pixels.

#include <memory>
#include <string>

#include "platform/sdl/gl_api.h"
#include "platform/sdl/picture.h"

struct SDL_Window;

namespace platform::sdl {

struct WindowOptions {
  int width = 540;  // window points; portrait by default
  int height = 960;
  bool resizable = true;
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
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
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
