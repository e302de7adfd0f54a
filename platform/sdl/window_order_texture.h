#pragma once
// A texture whose pixels are stored like the window's in software renderers
// (blue first on the desktop, rows the other way up), so that copies between it
// and the window are plain memory copies instead of drawn ones. The one place
// that asks for that byte order (gl_dialect.h names it).

#include <cstdint>

#include "platform/sdl/gl_api.h"

namespace platform::sdl {

// Fills the bound GL_TEXTURE_2D with `width` x `height` pixels of four bytes
// in kWindowOrderFormat (none: left undefined), sampled nearest.
void SetWindowOrderPixels(const GlApi& gl, int width, int height, const std::uint8_t* pixels);

}  // namespace platform::sdl
