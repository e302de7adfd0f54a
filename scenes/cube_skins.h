#pragma once
// The look of the seventeen cube skins, in one table. Sticker entries follow
// the cubie template's sticker children 1 ... 6: the faces +Z, -Z, +X, -X,
// +Y, -Y that each colour starts on.

#include <array>
#include <string_view>

#include "platform/math.h"

namespace game {

inline constexpr int kCubeSkinCount = 17;

struct CubeSkin {
  std::string_view name;
  std::array<platform::Vec4, 6> stickerColors;
  std::array<int, 6> stickerPatterns;  // platform::patterns
  platform::Vec4 bodyColor;            // alpha below 1 is see-through
  float gloss;
  float stickerEmission;
  float bodyEmission;  // lights the body's edges
};

// Skin 0 ... 16; any other index gives skin 0.
const CubeSkin& CubeSkinLook(int skin);

}  // namespace game
