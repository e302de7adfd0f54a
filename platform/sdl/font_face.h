#pragma once
// The font families text is drawn with, one per script group.

#include "platform/sdl/text_rasterizer.h"

namespace platform::sdl {

enum class FontFace { Latin, Thai, Devanagari, CjkJapanese, CjkKorean, CjkSimplified, CjkTraditional };
inline constexpr int kFontFaceCount = 7;

// The fontconfig family that serves a face.
const char* FontFamilyName(FontFace face);
FontFace CjkFace(CjkVariant variant);

}  // namespace platform::sdl
