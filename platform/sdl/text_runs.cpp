/*
 * Cuts a line of text into runs that share one font face and one script tag, and strips control
 * characters from text. SplitIntoRuns goes through the code points once, picks a face for each by
 * asking `provides`, and then either extends the last run or opens a new one. Spaces, digits and
 * punctuation have no script of their own, so they follow their surroundings where the face allows
 * it.
 */
#include "platform/sdl/text_runs.h"

#include <array>
#include <optional>

#include "platform/sdl/unicode_text.h"

namespace platform::sdl {
namespace {

bool IsCjkScript(ScriptKind script) {
  return script == ScriptKind::Han || script == ScriptKind::Hiragana || script == ScriptKind::Katakana ||
         script == ScriptKind::Hangul || script == ScriptKind::Bopomofo;
}

FontFace ScriptFace(ScriptKind script, CjkVariant cjk) {
  if (script == ScriptKind::Thai) return FontFace::Thai;
  if (script == ScriptKind::Devanagari) return FontFace::Devanagari;
  if (IsCjkScript(script)) return CjkFace(cjk);
  return FontFace::Latin;
}

// Han, kana and Hangul mix freely inside one CJK run.
std::string ScriptTag(CharScript script, FontFace face) {
  switch (face) {
    case FontFace::CjkKorean: return "Hang";
    case FontFace::CjkJapanese:
    case FontFace::CjkSimplified:
    case FontFace::CjkTraditional: return "Hani";
    default: break;
  }
  // Characters without a script of their own take the tag that goes with the face.
  if (script.kind == ScriptKind::Common || script.kind == ScriptKind::Inherited || script.kind == ScriptKind::Unknown) {
    return face == FontFace::Thai ? "Thai" : face == FontFace::Devanagari ? "Deva" : "Latn";
  }
  return script.tag;
}

}  // namespace

std::vector<TextRun> SplitIntoRuns(std::string_view line, CjkVariant cjk, const ProvidesGlyph& provides) {
  const std::array<FontFace, 4> fallbacks{FontFace::Latin, CjkFace(cjk), FontFace::Thai, FontFace::Devanagari};
  std::vector<TextRun> runs;
  // True once the current run holds a character with a script of its own; until then its tag is
  // provisional.
  bool runHasStrongScript = false;
  std::size_t offset = 0;
  CodePoint point{};
  while (NextCodePoint(line, offset, point)) {
    const CharScript script = ScriptOf(point.value);
    const bool combining = script.kind == ScriptKind::Inherited;
    const bool neutral = combining || script.kind == ScriptKind::Common || script.kind == ScriptKind::Unknown;

    std::optional<FontFace> face;
    // A combining mark keeps the previous face even if that lacks the glyph, so it is not parted
    // from its base. Other neutral characters stay only if the face has them.
    if (!runs.empty() && (combining || (neutral && provides(runs.back().face, point.value)))) face = runs.back().face;
    if (!face) {
      const FontFace preferred = ScriptFace(script.kind, cjk);
      if (provides(preferred, point.value)) face = preferred;
    }
    // Only the first face in the list that has the glyph is taken, and none of them if the
    // preferred face had it.
    for (FontFace fallback : fallbacks) {
      if (!face && provides(fallback, point.value)) face = fallback;
    }
    if (!face) face = runs.empty() ? FontFace::Latin : runs.back().face;  // drawn as a missing-glyph box

    const std::string tag = ScriptTag(script, *face);
    const bool joins =
        !runs.empty() && runs.back().face == *face && (neutral || !runHasStrongScript || runs.back().script == tag);
    if (joins) {
      // The first real script replaces the provisional tag. If one face has all of "1жa", the
      // digit opens a Latin run, "ж" joins and makes it Cyrillic, and "a" then starts a new run.
      if (!neutral && !runHasStrongScript) runs.back().script = tag;
      runs.back().end = point.end;
    } else {
      runs.push_back({point.begin, point.end, *face, tag});
      runHasStrongScript = false;
    }
    if (!neutral) runHasStrongScript = true;
  }
  return runs;
}

std::string WithoutControlCharacters(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    // Unsigned, because the bytes of non-ASCII characters could be negative as plain char and
    // would be dropped as controls. "a\tb\r\n" becomes "a b\n".
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\t') {
      out.push_back(' ');
    } else if (c == '\n' || byte >= 0x20) {
      if (byte != 0x7F) out.push_back(c);
    }
  }
  return out;
}

}  // namespace platform::sdl
