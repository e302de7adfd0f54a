#pragma once
// The look of the seventeen cube skins, in one table. Sticker entries follow
// the cubie template's sticker children 1 ... 6: the faces +Z, -Z, +X, -X,
// +Y, -Y that each colour starts on.

#include <array>
#include <string_view>

#include "platform/math.h"
#include "platform/theme.h"

namespace game {

inline constexpr int kCubeSkinCount = 17;

// The dark body most skins share, and the body of a cubie the player points at.
inline constexpr platform::Vec4 kCubieBody = platform::theme::Rgb(0x15161C);
inline constexpr platform::Vec4 kCubieBodyHighlighted = platform::theme::Rgb(0x3B4470);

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
