/*
 * Cuts a line into runs that each have one font face and one script tag, and clears control
 * characters from text. SplitIntoRuns decodes one code point at a time, chooses a face for it,
 * then extends the last run or opens a new one. The runs are byte ranges in text order and cover
 * the line without gaps.
 */
#include "platform/sdl/text_runs.h"

#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <array>
#include <optional>

namespace platform::sdl {
namespace {

// Malformed bytes are treated as this character when a face is chosen, so they still get a place
// in a run.
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsCjkScript(UScriptCode script) {
  return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
         script == USCRIPT_HANGUL || script == USCRIPT_BOPOMOFO;
}

FontFace ScriptFace(UScriptCode script, CjkVariant cjk) {
  if (script == USCRIPT_THAI) return FontFace::Thai;
  if (script == USCRIPT_DEVANAGARI) return FontFace::Devanagari;
  if (IsCjkScript(script)) return CjkFace(cjk);
  return FontFace::Latin;
}

// Han, kana and Hangul mix freely inside one CJK run.
std::string ScriptTag(UScriptCode script, FontFace face) {
  // For CJK faces the tag follows the face and not the character, so a change from kana to Han
  // does not split the run.
  switch (face) {
    case FontFace::CjkKorean: return "Hang";
    case FontFace::CjkJapanese:
    case FontFace::CjkSimplified:
    case FontFace::CjkTraditional: return "Hani";
    default: break;
  }
  // These characters name no script of their own, so the face decides: a digit in the Thai face is
  // tagged "Thai".
  if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN) {
    return face == FontFace::Thai ? "Thai" : face == FontFace::Devanagari ? "Deva" : "Latn";
  }
  return uscript_getShortName(script);
}

struct CodePoint {
  char32_t value;
  std::size_t begin;
  std::size_t end;
};

// Moves offset past the character it returns. U8_NEXT consumes at least one byte even when the
// input is malformed, so a loop over it ends.
std::optional<CodePoint> NextCodePoint(std::string_view text, std::size_t& offset) {
  if (offset >= text.size()) return std::nullopt;
  const auto begin = offset;
  auto index = static_cast<std::int32_t>(offset);
  UChar32 value = 0;
  U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), index, static_cast<std::int32_t>(text.size()), value);
  offset = static_cast<std::size_t>(index);
  return CodePoint{value < 0 ? kReplacementCharacter : static_cast<char32_t>(value), begin, offset};
}

}  // namespace

std::vector<TextRun> SplitIntoRuns(std::string_view line, CjkVariant cjk, const ProvidesGlyph& provides) {
  // Tried in this order once the script's own face lacks the character.
  const std::array<FontFace, 4> fallbacks{FontFace::Latin, CjkFace(cjk), FontFace::Thai, FontFace::Devanagari};
  std::vector<TextRun> runs;
  // Tells whether the last run holds a character with a script of its own; until then its tag is
  // provisional.
  bool runHasStrongScript = false;
  std::size_t offset = 0;
  while (auto point = NextCodePoint(line, offset)) {
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(point->value), &error);
    const bool combining = script == USCRIPT_INHERITED;
    const bool neutral = combining || script == USCRIPT_COMMON || script == USCRIPT_UNKNOWN;

    std::optional<FontFace> face;
    // A combining mark stays with its base even if the face lacks it, as a split would part the
    // two. Other neutral characters stay just when the face can draw them, which avoids a new run
    // for each space or comma.
    if (!runs.empty() && (combining || (neutral && provides(runs.back().face, point->value)))) face = runs.back().face;
    if (!face) {
      const FontFace preferred = ScriptFace(script, cjk);
      if (provides(preferred, point->value)) face = preferred;
    }
    for (FontFace fallback : fallbacks) {
      if (!face && provides(fallback, point->value)) face = fallback;
    }
    if (!face) face = runs.empty() ? FontFace::Latin : runs.back().face;  // drawn as a missing-glyph box

    const std::string tag = ScriptTag(script, *face);
    // For "(Я", with both characters in the Latin face, the bracket opens a run tagged "Latn"; the
    // letter joins and changes the tag to "Cyrl". A Latin letter after that has another tag and
    // opens a new run.
    const bool joins =
        !runs.empty() && runs.back().face == *face && (neutral || !runHasStrongScript || runs.back().script == tag);
    if (joins) {
      if (!neutral && !runHasStrongScript) runs.back().script = tag;
      runs.back().end = point->end;
    } else {
      runs.push_back({point->begin, point->end, *face, tag});
      runHasStrongScript = false;
    }
    if (!neutral) runHasStrongScript = true;
  }
  return runs;
}

// Tabs become spaces and newlines stay, since the layout splits on them; other control bytes go,
// so "\r\n" ends up as "\n".
std::string WithoutControlCharacters(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    // Going byte by byte does not damage UTF-8, because the bytes of longer characters are 0x80 or
    // higher and pass through. The cast keeps them from comparing as negative numbers.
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
