#pragma once
// What text drawing asks of the Unicode data: a character's script, and where a
// paragraph may break. The desktop answers from ICU, a browser from its own.

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform::sdl {

enum class ScriptKind {
  Common,
  Inherited,
  Unknown,
  Latin,
  Thai,
  Devanagari,
  Han,
  Hiragana,
  Katakana,
  Hangul,
  Bopomofo,
  Other
};

struct CharScript {
  ScriptKind kind = ScriptKind::Unknown;
  const char* tag = "Zzzz";  // ISO 15924, for the shaper
};

CharScript ScriptOf(char32_t codePoint);

// Byte offsets after which the Unicode line-breaking rules allow a new line,
// ascending, ending with the text's size; `japanesePhrases` keeps Japanese phrases whole.
std::vector<std::size_t> UnicodeLineBreaks(std::string_view text, bool japanesePhrases);
// Byte offsets between user-perceived characters, ascending, ending with the size.
std::vector<std::size_t> ClusterBoundaries(std::string_view text);

struct CodePoint {
  char32_t value;  // U+FFFD for a malformed sequence
  std::size_t begin;
  std::size_t end;
};
// The code point at `offset` (advanced past it), or false at the end.
bool NextCodePoint(std::string_view text, std::size_t& offset, CodePoint& point);

}  // namespace platform::sdl
