/*
 * Opens a window with an OpenGL context, puts finished frames on screen, and answers questions
 * about size, pixel density, fullscreen and refresh rate from SDL's current state. Open does the
 * setup in a fixed order: GL attributes, window, icon, context, sync, then the GL function table.
 * The object owns both the window and the context, and its destructor also cleans up a
 * half-finished Open. Sizes come in two units, window points for the window itself and drawable
 * pixels for drawing and reading back.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <cstring>

#include "platform/log.h"
#include "platform/sdl/window_fit.h"

namespace platform::sdl {
namespace {

WindowRect Placement(const WindowOptions& options, Log& log) {
  const WindowRect centred{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  // Without fitDisplay the requested size is used as it stands, even when it is larger than the
  // display.
  if (!options.fitDisplay) return centred;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    log.Warning("window", std::string("the display's usable area is unknown (") + SDL_GetError() +
                              "): the window opens centred at its size");
    return centred;
  }
  return FitWindow(options.width, options.height, WindowRect{usable.x, usable.y, usable.w, usable.h});
}

void SetIcon(SDL_Window* window, const Picture& icon, Log& log) {
  if (icon.rgba.empty()) return;
  // SDL only reads the pixels while it copies them into the window's icon.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  // A missing icon is only logged; Open carries on without it.
  if (surface == nullptr) {
    log.Warning("window", std::string("no window icon (") + SDL_GetError() + "): the window system's shows");
    return;
  }
  SDL_SetWindowIcon(window, surface);
  // This releases the surface alone. The pixels were borrowed from the icon and stay with it.
  SDL_FreeSurface(surface);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error, Log& log) {
  // The attributes must be set before SDL_CreateWindow, because the window's pixel format is
  // chosen from them there.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinorVersion);
#ifdef __EMSCRIPTEN__
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  // WebGL blits a multisampled picture only into a window of the same format, and ours has alpha.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  // The window's own size stays what leaving fullscreen returns to.
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const WindowRect place = Placement(options, log);
  // From here each early return destroys the partly built object, and the destructor skips
  // whatever is still null. The error text is taken before that happens.
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  window->window_ = SDL_CreateWindow("Brindleton", place.x, place.y, place.width, place.height, flags);
  if (window->window_ == nullptr) {
    error = std::string("window: ") + SDL_GetError();
    return nullptr;
  }
  SetIcon(window->window_, options.icon, log);
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (window->context_ == nullptr) {
    error = std::string(kGlName) + " context: " + SDL_GetError();
    return nullptr;
  }
  // Creating the context also made it current, which both the swap interval and the function
  // loading below depend on. Swaps start out not waiting; a caller wanting sync asks through
  // SetSync.
  window->SetSync(false);
  const char* missing = nullptr;
  if (!window->gl_.Load(missing)) {
    error = std::string("OpenGL function missing: ") + missing;
    return nullptr;
  }
  return window;
}

SdlWindow::~SdlWindow() {
  // The context goes first, while the window it was made for still exists.
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

unsigned SdlWindow::id() const { return SDL_GetWindowID(window_); }

void SdlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

// Compares widths only: 540 points across 1080 pixels give 2.0. A window reporting no width counts
// as 1.0, which avoids a division by zero.
float SdlWindow::PixelsPerPoint() const {
  int points = 0, pixels = 0, ignored = 0;
  SDL_GetWindowSize(window_, &points, &ignored);
  SDL_GL_GetDrawableSize(window_, &pixels, &ignored);
  return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

SwapSync SdlWindow::SetSync(bool wanted) {
  // Interval -1 asks for adaptive sync, which SDL refuses with a nonzero result where the driver
  // lacks it; then 1 is tried. Off is thus also the answer when sync was wanted but both were
  // refused.
  if (wanted && SDL_GL_SetSwapInterval(-1) == 0) return SwapSync::Adaptive;
  if (wanted && SDL_GL_SetSwapInterval(1) == 0) return SwapSync::EveryRefresh;
  SDL_GL_SetSwapInterval(0);
  return SwapSync::Off;
}

bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

bool SdlWindow::SetFullscreen(bool on, WindowSize windowed, std::string& error) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    error = SDL_GetError();
    return false;
  }
  // The size is set only after fullscreen has been left, so it applies to the ordinary window. A
  // refused switch returns earlier and leaves the size alone.
  if (!on) SDL_SetWindowSize(window_, windowed.width, windowed.height);
  return true;
}

std::optional<WindowSize> SdlWindow::WindowedSize() const {
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) != 0) return std::nullopt;
  WindowSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  // The whole display's size is fullscreen's on its way in or out, not a window's.
  SDL_Rect display{};
  const int index = SDL_GetWindowDisplayIndex(window_);
  // On a 1920 by 1080 display a window of exactly that size gives none, even with neither flag
  // set. If the display cannot be read, the size is taken as the window's.
  if (index >= 0 && SDL_GetDisplayBounds(index, &display) == 0 && size.width == display.w && size.height == display.h) {
    return std::nullopt;
  }
  return size;
}

int SdlWindow::RefreshHertz() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // SDL reports a rate of 0 when it is unspecified, so that falls back to 60 just as a failed
  // query does.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
  return mode.refresh_rate;
}

// Call this before Swap, since the back buffer's contents are undefined afterwards.
Picture SdlWindow::ReadPixels() const {
  Picture picture;
  DrawableSize(picture.width, picture.height);
  const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(picture.height));
  // Rows are written without padding, to match rowBytes. The setting stays in the context after
  // the call.
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  picture.rgba.resize(bottomUp.size());
  // OpenGL delivers the bottom row first, so the rows are copied in reverse: with a height of 3,
  // row 0 comes from row 2.
  for (int row = 0; row < picture.height; ++row) {
    std::memcpy(picture.rgba.data() + rowBytes * static_cast<std::size_t>(row),
                bottomUp.data() + rowBytes * static_cast<std::size_t>(picture.height - 1 - row), rowBytes);
  }
  // Whatever alpha the drawing left behind is replaced, so the picture is fully opaque.
  for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
  return picture;
}

}  // namespace platform::sdl
