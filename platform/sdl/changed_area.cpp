/*
 * Compares two frames' stamps pairwise by index and grows one box around the old and new places of
 * the pairs that differ.
 */
#include "platform/sdl/changed_area.h"

#include <algorithm>
#include <cstddef>

namespace platform::sdl {

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  // An empty box is skipped, not merged: a default one at (0, 0) would stretch the result to the
  // window's corner.
  if (a.empty()) return b;
  if (b.empty()) return a;
  return PixelBox{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelBox Intersect(const PixelBox& a, const PixelBox& b) {
  // Boxes that do not meet come out with x1 <= x0 or y1 <= y0, which empty() reports.
  return PixelBox{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

std::optional<PixelBox> ChangedArea(std::span<const PieceStamp> before, std::span<const PieceStamp> now) {
  if (before.size() != now.size()) return std::nullopt;
  PixelBox changed;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (before[i].look == now[i].look && before[i].box == now[i].box) continue;
    changed = Union(changed, Union(before[i].box, now[i].box));
  }
  return changed;
}

}  // namespace platform::sdl
