#pragma once
// The lines of the key map under its title, in the order they are shown (the
// in-game overlay and the help pages).

#include <array>

#include "text/text_key.h"

namespace game {

inline constexpr std::array<TextKey, 8> kKeyMapLines{
    TextKey::KeyMapFaces,  TextKey::KeyMapPrime,     TextKey::KeyMapWide,   TextKey::KeyMapDepth,
    TextKey::KeyMapSlices, TextKey::KeyMapRotations, TextKey::KeyMapOthers, TextKey::KeyMapToggle};

}  // namespace game
