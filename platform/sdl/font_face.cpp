/*
 * Fixed tables from face to fontconfig family and from CJK variant to face; the names have to
 * match fontconfig's exactly, since the font search compares them character by character.
 */
#include "platform/sdl/font_face.h"

namespace platform::sdl {

const char* FontFamilyName(FontFace face) {
  switch (face) {
    case FontFace::Latin: return "Noto Sans";
    case FontFace::Thai: return "Noto Sans Thai";
    case FontFace::Devanagari: return "Noto Sans Devanagari";
    case FontFace::CjkJapanese: return "Noto Sans CJK JP";
    case FontFace::CjkKorean: return "Noto Sans CJK KR";
    case FontFace::CjkSimplified: return "Noto Sans CJK SC";
    case FontFace::CjkTraditional: return "Noto Sans CJK TC";
  }
  // Reached only by a value outside the enum; without a default label, compilers can warn about an
  // enumerator left out.
  return "Noto Sans";
}

FontFace CjkFace(CjkVariant variant) {
  switch (variant) {
    case CjkVariant::Japanese: return FontFace::CjkJapanese;
    case CjkVariant::Korean: return FontFace::CjkKorean;
    case CjkVariant::SimplifiedChinese: return FontFace::CjkSimplified;
    case CjkVariant::TraditionalChinese: return FontFace::CjkTraditional;
  }
  return FontFace::CjkKorean;
}

}  // namespace platform::sdl
