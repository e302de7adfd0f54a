#include "platform/sdl/window_order_texture.h"

namespace platform::sdl {

void SetWindowOrderPixels(const GlApi& gl, int width, int height, const std::uint8_t* pixels) {
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Unsized, so the driver keeps the window's own byte order and need not convert.
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, kWindowOrderFormat, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace platform::sdl
