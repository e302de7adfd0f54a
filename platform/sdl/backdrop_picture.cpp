#include "platform/sdl/backdrop_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::sdl {
namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

BackdropPicture::BackdropPicture(const GlApi& gl) : gl_(gl) {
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
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Unsized, so the driver keeps the window's own byte order and need not convert.
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, kWindowOrderFormat, GL_UNSIGNED_BYTE, pixels.data());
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
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl_.BlitFramebuffer(0, height, width, 0, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return true;
}

}  // namespace platform::sdl
