#pragma once
// Which pixels of the window a frame changes, when only parts of the UI move
// over a still scene: each drawn piece of the UI leaves a stamp (its box and a
// hash of its look), and the pieces that differ from the frame before, in
// their old and new places, bound what must be drawn again. Pure: no GL.

#include <cstdint>
#include <optional>
#include <span>

namespace platform::sdl {

// Whole pixels from (x0, y0) up to but not including (x1, y1), y up.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const PixelBox&) const = default;
};

PixelBox Union(const PixelBox& a, const PixelBox& b);
PixelBox Intersect(const PixelBox& a, const PixelBox& b);

struct PieceStamp {
  PixelBox box;  // every pixel the piece can touch
  std::uint64_t look = 0;
};

// The box around every piece that differs between two frames drawn in the
// same order (empty when none does), or nothing when the frames hold a
// different number of pieces: something came or went, draw it all.
std::optional<PixelBox> ChangedArea(std::span<const PieceStamp> before, std::span<const PieceStamp> now);

}  // namespace platform::sdl
