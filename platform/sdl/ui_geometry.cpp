/*
 * Turns UI rectangles into lists of separate triangles and does the placement arithmetic around
 * them. The Append functions add to the caller's vector without clearing it, and an area without
 * size or a fill of nothing can add no points. Since y grows upwards and v downwards, the bottom
 * of a rectangle is paired with uvMax.y throughout. No state is kept between calls.
 */
#include "platform/sdl/ui_geometry.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

constexpr float kTau = 6.28318530718f;

// Maps a point linearly from the area into the sprite's part of the texture. A side of zero length
// gives 0 instead of a division by zero.
Vec2 UvAt(const Rect& area, const SpriteFrame& frame, Vec2 point) {
  const Vec2 size = area.size();
  const Vec2 t{size.x > 0.0f ? (point.x - area.min.x) / size.x : 0.0f,
               size.y > 0.0f ? (point.y - area.min.y) / size.y : 0.0f};
  return Vec2{glm::mix(frame.uvMin.x, frame.uvMax.x, t.x), glm::mix(frame.uvMax.y, frame.uvMin.y, t.y)};
}

void AppendQuad(Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh, std::vector<UiPoint>& out) {
  // uvLow belongs to the bottom-left corner, uvHigh to the top-right.
  const UiPoint a{low, uvLow}, b{{high.x, low.y}, {uvHigh.x, uvLow.y}}, c{high, uvHigh},
      d{{low.x, high.y}, {uvLow.x, uvHigh.y}};
  // Both triangles share the diagonal from a to c and run counter-clockwise with y up.
  out.insert(out.end(), {a, b, c, a, c, d});
}

// Where a ray from the centre at `angle` (0 = down, clockwise) leaves the rectangle.
Vec2 EdgePoint(const Rect& area, float angle) {
  const Vec2 centre = area.center();
  const Vec2 half = area.size() * 0.5f;
  const Vec2 direction{-std::sin(angle), -std::cos(angle)};
  // Distance along the ray to the left or right side; the next line does the same for top and
  // bottom, and the nearer one is where the ray leaves. A ray parallel to a side gets a huge
  // distance so that the other wins.
  const float sx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f;
  const float sy = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f;
  return centre + direction * std::min(sx, sy);
}

}  // namespace

Rect FitPreservingAspect(const Rect& area, Vec2 spriteSize) {
  const Vec2 size = area.size();
  if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return area;
  // The smaller ratio makes both sides fit: a 50x50 sprite in a 200x100 area scales by min(4, 2) =
  // 2 to 100x100, leaving 50 free on the left and right.
  const float scale = std::min(size.x / spriteSize.x, size.y / spriteSize.y);
  const Vec2 fitted = spriteSize * scale;
  const Vec2 low = area.center() - fitted * 0.5f;
  return Rect{low, low + fitted};
}

void AppendSliced(const Rect& area, const SpriteFrame& frame, float borderPixels, std::vector<UiPoint>& out) {
  const Vec2 size = area.size();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const Vec2 uvBottomLeft{frame.uvMin.x, frame.uvMax.y};
  const Vec2 uvTopRight{frame.uvMax.x, frame.uvMin.y};
  if (frame.border <= 0.0f || borderPixels <= 0.0f) {
    AppendQuad(area.min, area.max, uvBottomLeft, uvTopRight, out);
    return;
  }
  // One limit serves both axes, so corners stay square. A 20 pixel border in an area 30 wide
  // becomes 15 and the middle column has no width.
  const float border = std::min({borderPixels, size.x * 0.5f, size.y * 0.5f});
  // The border as a share of the sprite, in texture units: 8 of 32 pixels is a quarter of the uv
  // span.
  const Vec2 uvBorder = (frame.uvMax - frame.uvMin) * (frame.border / frame.size);
  const float xs[4] = {area.min.x, area.min.x + border, area.max.x - border, area.max.x};
  const float ys[4] = {area.min.y, area.min.y + border, area.max.y - border, area.max.y};
  const float us[4] = {frame.uvMin.x, frame.uvMin.x + uvBorder.x, frame.uvMax.x - uvBorder.x, frame.uvMax.x};
  const float vs[4] = {frame.uvMax.y, frame.uvMax.y - uvBorder.y, frame.uvMin.y + uvBorder.y, frame.uvMin.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Skips the empty middle cells left when opposite borders meet.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      AppendQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                 {us[column + 1], vs[row + 1]}, out);
    }
  }
}

void AppendFilled(const Rect& area, const SpriteFrame& frame, FillMethod method, float amount,
                  std::vector<UiPoint>& out) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
    Rect shown = area;
    if (method == FillMethod::Horizontal) {
      shown.max.x = area.min.x + area.size().x * amount;
    } else {
      shown.max.y = area.min.y + area.size().y * amount;
    }
    // Texture coordinates are measured against the whole area, so the sprite is uncovered rather
    // than squeezed: 0.25 of a 200 wide area shows its left 50 pixels with the left quarter of the
    // sprite.
    AppendQuad(shown.min, shown.max, UvAt(area, frame, shown.min), UvAt(area, frame, shown.max), out);
    return;
  }
  // Radial: a fan from the centre, with a point at every corner it passes.
  const Vec2 centre = area.center();
  const float end = amount * kTau;
  // The angle from straight down to the bottom-left corner; pi/4 for a square.
  const float cornerAngle = std::atan2(area.size().x, area.size().y);
  std::vector<float> angles{0.0f};
  // Bottom-left, top-left, top-right, bottom-right: rising angles, as the fan needs. Half a square
  // gives 0, pi/4, 3pi/4 and pi, so three triangles.
  for (const float corner : {cornerAngle, kTau * 0.5f - cornerAngle, kTau * 0.5f + cornerAngle, kTau - cornerAngle}) {
    if (corner < end) angles.push_back(corner);
  }
  angles.push_back(end);
  // Flat edges between corners stay straight, so one triangle per edge piece is exact.
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vec2 from = EdgePoint(area, angles[i]);
    const Vec2 to = EdgePoint(area, angles[i + 1]);
    // The later point comes first to give the same winding as AppendQuad.
    out.insert(out.end(), {UiPoint{centre, UvAt(area, frame, centre)}, UiPoint{to, UvAt(area, frame, to)},
                           UiPoint{from, UvAt(area, frame, from)}});
  }
}

Rect Align(const Rect& area, Vec2 size, TextAnchor anchor) {
  // Relies on the anchors being numbered row by row from the upper left: 5 is column 2, row 1, the
  // middle right. The row is flipped below because y grows upwards.
  const auto index = static_cast<int>(anchor);
  const int column = index % 3;  // left, centre, right
  const int row = index / 3;     // upper, middle, lower
  const Vec2 room = area.size() - size;
  const Vec2 low{area.min.x + room.x * 0.5f * static_cast<float>(column),
                 area.min.y + room.y * 0.5f * static_cast<float>(2 - row)};
  return Rect{low, low + size};
}

Rect Intersect(const Rect& a, const Rect& b) {
  Rect result{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  // Rectangles that do not meet would give a maximum below the minimum; this makes the result
  // zero-sized instead of negative.
  result.max = glm::max(result.max, result.min);
  return result;
}

}  // namespace platform::sdl
