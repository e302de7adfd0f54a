/*
 * Copies the window into a framebuffer backed by a texture, and back, with blits. Keep allocates
 * for a first or changed size and then copies a part or the whole; CopyToWindow returns the whole.
 * Both leave the scissor test off, so a caller that wants one must apply it again.
 */
#include "platform/sdl/kept_frame.h"

#include "platform/sdl/window_order_texture.h"

namespace platform::sdl {

KeptFrame::~KeptFrame() { Release(); }

// Rows are kept the other way up, as the window stores them in software
// renderers: both copies are then plain memory copies, where a copy that
// turned them would be drawn.
bool KeptFrame::Keep(int width, int height, std::optional<PixelBox> part) {
  if (failed_) return false;
  if (width != width_ || height != height_) {
    failed_ = !Allocate(width, height);
    if (failed_) return false;
    // New storage holds no earlier frame, so copying a part would leave the rest undefined.
    part.reset();
  }
  const PixelBox box = part.value_or(PixelBox{0, 0, width, height});
  // The scissor test would cut the blit too.
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  // The swapped rows turn the picture over: at height 100, rows 10 to 30 land on 90 to 70.
  gl_.BlitFramebuffer(box.x0, box.y0, box.x1, box.y1, box.x0, height - box.y0, box.x1, height - box.y1,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  current_ = true;
  return true;
}

void KeptFrame::CopyToWindow() {
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl_.BlitFramebuffer(0, height_, width_, 0, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool KeptFrame::Allocate(int width, int height) {
  Release();
  gl_.GenTextures(1, &color_);
  gl_.BindTexture(GL_TEXTURE_2D, color_);
  SetWindowOrderPixels(gl_, width, height, nullptr);
  gl_.BindTexture(GL_TEXTURE_2D, 0);
  gl_.GenFramebuffers(1, &framebuffer_);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  const bool complete = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  current_ = false;
  return true;
}

void KeptFrame::Release() {
  if (framebuffer_ != 0) gl_.DeleteFramebuffers(1, &framebuffer_);
  if (color_ != 0) gl_.DeleteTextures(1, &color_);
  // Zeroed so that the destructor deletes nothing twice after a failed Allocate.
  framebuffer_ = color_ = 0;
  width_ = height_ = 0;
  current_ = false;
}

}  // namespace platform::sdl
