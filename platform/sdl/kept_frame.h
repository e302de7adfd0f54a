#pragma once
// A window-sized copy of the last frame, kept so that a frame in which only a
// part of the UI moves over a still scene copies it back into the window and
// draws that part alone: a popup's turning rays cost their own pixels, not the
// window's. Drawing stays in the window, whose rows may run the other way than
// a framebuffer's: the pixels come out as a whole frame's would.

#include <optional>

#include "platform/sdl/changed_area.h"
#include "platform/sdl/gl_api.h"

namespace platform::sdl {

class KeptFrame {
 public:
  explicit KeptFrame(const GlApi& gl) : gl_(gl) {}
  ~KeptFrame();
  KeptFrame(const KeptFrame&) = delete;
  KeptFrame& operator=(const KeptFrame&) = delete;

  // Copies `part` (none: all) of the window's `width` x `height` framebuffer,
  // made on first use and again for a new size, when it copies all. False
  // when the driver cannot make it. The window's framebuffer stays bound.
  bool Keep(int width, int height, std::optional<PixelBox> part);
  // Whether it holds the frame drawn last, so the next may draw only what changed.
  bool current() const { return current_; }
  // A frame was drawn and not kept.
  void MarkStale() { current_ = false; }
  // Copies it all into the window's framebuffer.
  void CopyToWindow();

 private:
  bool Allocate(int width, int height);
  void Release();

  const GlApi& gl_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool current_ = false;
  bool failed_ = false;  // not tried again
};

}  // namespace platform::sdl
