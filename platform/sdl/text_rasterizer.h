#pragma once
// Turns UTF-8 text into an alpha bitmap, for every script the game shows.
// The renderer tints and places the bitmap; it caches the result per label
// revision, so rasterising is never per frame.
//
// Contract between the renderer and the text code:
// - Pixel sizes are device pixels (canvas units times the canvas scale).
// - "\n" always breaks a line; a positive maxWidth also wraps at allowed breaks.
// - The bitmap is one byte of coverage per pixel, rows top to bottom.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace platform::sdl {

// Han characters look different per language; this picks the face.
enum class CjkVariant { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

struct TextStyle {
  int pixelSize = 30;
  bool bold = false;
  CjkVariant cjk = CjkVariant::Korean;
  float lineSpacing = 1.0f;
  enum class Align { Left, Center, Right } align = Align::Center;  // lines within the bitmap
};

struct TextBitmap {
  int width = 0;
  int height = 0;
  int lineCount = 0;
  std::vector<std::uint8_t> coverage;  // width * height
};

class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // Size the text would take, without drawing it.
  virtual void Measure(std::string_view utf8, const TextStyle& style, int maxWidth, int& width, int& height) = 0;
  virtual TextBitmap Rasterize(std::string_view utf8, const TextStyle& style, int maxWidth) = 0;
};

// The SDL_ttf implementation; null when no usable font is found. It keeps its
// own SDL_ttf reference, so it works whether or not the caller ran TTF_Init.
// Fonts a text needs and cannot have are reported to `log`.
std::unique_ptr<TextRasterizer> CreateTextRasterizer(Log* log = nullptr);

}  // namespace platform::sdl
