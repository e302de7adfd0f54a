/*
 * Blends ink over background by each coverage value into a tightly packed RGB buffer, then saves
 * it through SDL_image; an empty bitmap or a failed step returns false.
 */
#include "platform/sdl/coverage_png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <vector>

namespace platform::sdl {
namespace {

// Adding 127 rounds to nearest: from 0 to 1 at amount 200 gives 327 / 255 = 1, where plain
// division would give 0.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, std::uint8_t amount) {
  return static_cast<std::uint8_t>((from * (255 - amount) + to * amount + 127) / 255);
}

}  // namespace

bool SaveCoveragePng(const TextBitmap& bitmap, const std::string& path, Rgb ink, Rgb background) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return false;
  std::vector<std::uint8_t> rgb;
  rgb.reserve(bitmap.coverage.size() * 3);
  for (std::uint8_t amount : bitmap.coverage) {
    rgb.push_back(Mix(background.r, ink.r, amount));
    rgb.push_back(Mix(background.g, ink.g, amount));
    rgb.push_back(Mix(background.b, ink.b, amount));
  }
  // The surface borrows the pixels of rgb, which is declared first and so outlives it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), bitmap.width, bitmap.height, 24, bitmap.width * 3,
                                         SDL_PIXELFORMAT_RGB24),
      &SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace platform::sdl
