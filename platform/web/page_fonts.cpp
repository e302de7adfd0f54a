// The page's fonts: subsets of the desktop's families, shipped with the page's
// data (scripts/web makes them), one file per face.

#include <filesystem>
#include <string>

#include "platform/sdl/font_cache.h"

namespace platform::sdl {
namespace {

const char* FontFileName(FontFace face) {
  switch (face) {
    case FontFace::Latin: return "latin";
    case FontFace::Thai: return "thai";
    case FontFace::Devanagari: return "devanagari";
    case FontFace::CjkJapanese: return "cjk-jp";
    case FontFace::CjkKorean: return "cjk-kr";
    case FontFace::CjkSimplified: return "cjk-sc";
    case FontFace::CjkTraditional: return "cjk-tc";
  }
  return "latin";
}

}  // namespace

std::optional<FontFile> FindFontFile(FontFace face, bool bold) {
  const std::string base = std::string("/fonts/") + FontFileName(face);
  std::error_code error;
  if (bold && std::filesystem::is_regular_file(base + "-bold.ttf", error)) return FontFile{base + "-bold.ttf", 0, true};
  if (std::filesystem::is_regular_file(base + ".ttf", error)) return FontFile{base + ".ttf", 0, false};
  return std::nullopt;
}

}  // namespace platform::sdl
