#pragma once
// Splits one line of text into runs that one font can shape on its own.
// The Thai and Devanagari fonts have no Latin letters and the Latin font has
// no Thai, so a line like "จับคู่ 1 ด้าน" needs three runs on one baseline.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/font_face.h"

namespace platform::sdl {

struct TextRun {
  std::size_t begin = 0;  // byte offsets into the line
  std::size_t end = 0;
  FontFace face = FontFace::Latin;
  std::string script;  // ISO 15924 tag for the shaper: "Latn", "Thai", "Deva", ...

  bool operator==(const TextRun&) const = default;
};

using ProvidesGlyph = std::function<bool(FontFace, char32_t)>;

// Each character goes to its script's font when that font has it, else to the
// first fallback that does. Spaces, digits and punctuation stay in the run
// they follow when its font has them; combining marks always do.
std::vector<TextRun> SplitIntoRuns(std::string_view line, CjkVariant cjk, const ProvidesGlyph& provides);

// The text with control characters other than "\n" removed (tabs become
// spaces), so that fonts never see them.
std::string WithoutControlCharacters(std::string_view utf8);

}  // namespace platform::sdl
