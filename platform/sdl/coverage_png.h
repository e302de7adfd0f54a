#pragma once
// Writes a text bitmap as a PNG, ink over a background, to look at.

#include <cstdint>
#include <string>

#include "platform/sdl/text_rasterizer.h"

namespace platform::sdl {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

bool SaveCoveragePng(const TextBitmap& bitmap, const std::string& path, Rgb ink, Rgb background);

}  // namespace platform::sdl
