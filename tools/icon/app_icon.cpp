#include "tools/icon/app_icon.h"

#include <array>
#include <cmath>

#include "platform/sdl/painter.h"
#include "platform/theme.h"
#include "scenes/cube_skins.h"

namespace tools {
namespace {

using platform::Vec2;
using platform::Vec4;
using platform::sdl::Painter;

// At the smallest sizes three stickers a side blur into one colour.
constexpr int kSmallIconSide = 24;
constexpr float kStickerInset = 0.08f;  // of a cell, each side

// One face of the cube as seen: a parallelogram from `origin` along `across` and `down`.
struct Face {
  Vec2 origin;
  Vec2 across;
  Vec2 down;
  Vec4 color;
};

void PaintStickers(Painter& painter, const Face& face, int layers) {
  const float cell = 1.0f / static_cast<float>(layers);
  for (int row = 0; row < layers; ++row) {
    for (int column = 0; column < layers; ++column) {
      const float u0 = (static_cast<float>(column) + kStickerInset) * cell;
      const float u1 = (static_cast<float>(column + 1) - kStickerInset) * cell;
      const float v0 = (static_cast<float>(row) + kStickerInset) * cell;
      const float v1 = (static_cast<float>(row + 1) - kStickerInset) * cell;
      const auto at = [&face](float u, float v) { return face.origin + face.across * u + face.down * v; };
      painter.FillPolygon({at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}, face.color);
    }
  }
}

// The tile's top-to-bottom gradient, one row at a time.
void PaintBackground(Painter& painter, int size) {
  namespace t = platform::theme;
  for (int y = 0; y < size; ++y) {
    const float f = size > 1 ? static_cast<float>(y) / static_cast<float>(size - 1) : 0.0f;
    const Vec4 color = glm::mix(t::kBackgroundTop, t::kBackgroundBottom, f);
    painter.FillRect(Vec2{0.0f, static_cast<float>(y)}, Vec2{static_cast<float>(size), static_cast<float>(y + 1)},
                     color);
  }
  painter.ClipToRoundedRect(0.22f * static_cast<float>(size));
}

}  // namespace

platform::sdl::Picture PaintAppIcon(int size) {
  Painter painter(size, size);
  PaintBackground(painter, size);
  const auto s = static_cast<float>(size);
  const Vec2 centre{0.5f * s, 0.53f * s};
  const float radius = 0.40f * s;  // centre to each corner of the outline
  const float dx = radius * std::cos(3.14159265f / 6.0f);
  const Vec2 top = centre + Vec2{0.0f, -radius};
  const Vec2 upperLeft = centre + Vec2{-dx, -0.5f * radius};
  const Vec2 upperRight = centre + Vec2{dx, -0.5f * radius};
  const Vec2 lowerLeft = centre + Vec2{-dx, 0.5f * radius};
  const Vec2 lowerRight = centre + Vec2{dx, 0.5f * radius};
  const Vec2 bottom = centre + Vec2{0.0f, radius};
  painter.FillPolygon({top, upperRight, lowerRight, bottom, lowerLeft, upperLeft}, game::kCubieBody);

  // Sticker colours start on +Z, -Z, +X, -X, +Y, -Y.
  const auto& colors = game::CubeSkinLook(0).stickerColors;
  const std::array<Face, 3> faces{{
      {top, upperRight - top, upperLeft - top, colors[4]},
      {upperLeft, centre - upperLeft, lowerLeft - upperLeft, colors[2]},
      {centre, upperRight - centre, bottom - centre, colors[0]},
  }};
  const int layers = size <= kSmallIconSide ? 2 : 3;
  for (const Face& face : faces) PaintStickers(painter, face, layers);
  return painter.Finish();
}

}  // namespace tools
