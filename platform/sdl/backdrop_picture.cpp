#include "platform/sdl/backdrop_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/window_order_texture.h"

namespace platform::sdl {
namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

BackdropPicture::BackdropPicture(const GlApi& gl, const FrameScissor& scissor) : gl_(gl), scissor_(scissor) {
  gl_.GenTextures(1, &texture_);
  gl_.GenFramebuffers(1, &framebuffer_);
}

BackdropPicture::~BackdropPicture() {
  gl_.DeleteFramebuffers(1, &framebuffer_);
  gl_.DeleteTextures(1, &texture_);
}

// Rows are stored top row first and copied flipped: the window keeps its rows
// that way in software renderers, so the copy is then a plain memory copy.
void BackdropPicture::Paint(Vec4 color, int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int row = 0; row < height; ++row) {
    // The height of the row's centre above the bottom, as a shaded pass would sample it.
    const float up = (static_cast<float>(height - 1 - row) + 0.5f) / static_cast<float>(height);
    const Vec3 shade = Vec3{color} * (kBackdropBottomShade + (1.0f - kBackdropBottomShade) * up);
    const std::uint8_t pixel[4] = {ToByte(kWindowOrderBlueFirst ? shade.b : shade.r), ToByte(shade.g),
                                   ToByte(kWindowOrderBlueFirst ? shade.r : shade.b), 255};
    std::uint8_t* out = &pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 4];
    for (int x = 0; x < width; ++x) std::copy(pixel, pixel + 4, out + static_cast<std::ptrdiff_t>(x) * 4);
  }
  gl_.BindTexture(GL_TEXTURE_2D, texture_);
  SetWindowOrderPixels(gl_, width, height, pixels.data());
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl_.FramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  valid_ = gl_.CheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  paintedColor_ = color;
  paintedWidth_ = width;
  paintedHeight_ = height;
}

bool BackdropPicture::CopyToWindow(Vec4 color, int width, int height) {
  if (color != paintedColor_ || width != paintedWidth_ || height != paintedHeight_) Paint(color, width, height);
  if (!valid_) return false;
  // The frame's part by its rectangle, not by scissoring: a scissored copy is drawn, not copied.
  const PixelBox box = scissor_.limit().value_or(PixelBox{0, 0, width, height});
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl_.BlitFramebuffer(box.x0, height - box.y0, box.x1, height - box.y1, box.x0, box.y0, box.x1, box.y1,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  scissor_.Apply();
  return true;
}

}  // namespace platform::sdl
