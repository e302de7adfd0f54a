/*
 * Provides an offscreen framebuffer with several samples per pixel and copies its averaged picture
 * to the window. Bind comes before drawing and allocates when the size changes; Resolve comes
 * after, and only if Bind returned true. A samples_ of 0 means the target is off, with the reason
 * kept in problem_.
 */
#include "platform/sdl/multisample_target.h"

#include <algorithm>

namespace platform::sdl {

// A negative asked leaves the choice to the renderer's name: 0 for the software renderers listed,
// otherwise 4. Zero or more is returned as it is.
int ChosenSamples(int asked, std::string_view renderer) {
  constexpr int kCardSamples = 4;
  if (asked >= 0) return asked;
  for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"}) {
    if (renderer.find(software) != std::string_view::npos) return 0;
  }
  return kCardSamples;
}

MultisampleTarget::MultisampleTarget(const GlApi& gl, int samples) : gl_(gl) {
  GLint most = 0;
  gl_.GetIntegerv(GL_MAX_SAMPLES, &most);
  samples_ = std::min(samples, static_cast<int>(most));
  // One sample per pixel smooths nothing, so 1 is treated like 0.
  if (samples_ < 2) {
    samples_ = 0;
    problem_ = "the driver offers " + std::to_string(most) + " samples per pixel";
  }
}

MultisampleTarget::~MultisampleTarget() { Release(); }

bool MultisampleTarget::Bind(int width, int height) {
  if (samples_ == 0) return false;
  if ((width != width_ || height != height_) && !Allocate(width, height)) {
    Release();
    // Turns the target off for good, so a failed allocation is not tried again every frame.
    samples_ = 0;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

void MultisampleTarget::Resolve() {
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Resolving samples requires equal rectangles, hence no scaling. Depth is not copied.
  gl_.BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool MultisampleTarget::Allocate(int width, int height) {
  Release();
  gl_.GenFramebuffers(1, &framebuffer_);
  gl_.GenRenderbuffers(1, &color_);
  gl_.GenRenderbuffers(1, &depth_);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, color_);
  gl_.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
  gl_.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, 0);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    problem_ = std::to_string(samples_) + " samples per pixel at " + std::to_string(width) + "x" +
               std::to_string(height) + " make no complete framebuffer (status " + std::to_string(status) + ")";
    return false;
  }
  // Stored only on success; Release has zeroed them, so a size counts as current only when its
  // buffers are complete.
  width_ = width;
  height_ = height;
  return true;
}

void MultisampleTarget::Release() {
  if (framebuffer_ != 0) gl_.DeleteFramebuffers(1, &framebuffer_);
  if (color_ != 0) gl_.DeleteRenderbuffers(1, &color_);
  if (depth_ != 0) gl_.DeleteRenderbuffers(1, &depth_);
  // Cleared names let Release run again, as it does from Allocate and the destructor, without
  // deleting twice.
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

}  // namespace platform::sdl
