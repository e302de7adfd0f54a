// The desktop's Unicode data: ICU, as the system has it.

#include <unicode/ubrk.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include <cstdint>
#include <memory>

#include "platform/sdl/unicode_text.h"

namespace platform::sdl {
namespace {

struct BreakIteratorCloser {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
struct TextCloser {
  void operator()(UText* text) const { utext_close(text); }
};

// Returns the end of each piece as a byte offset into the UTF-8 text, without the leading 0: line
// breaks in "Hi yo" give 3 and 5. When ICU fails, the whole text is one piece.
std::vector<std::size_t> Boundaries(std::string_view text, UBreakIteratorType type, const char* locale) {
  std::vector<std::size_t> offsets;
  UErrorCode error = U_ZERO_ERROR;
  std::unique_ptr<UText, TextCloser> utext(
      utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &error));
  // ICU calls do nothing when handed an error that is already set, so one check after both opens
  // is enough. The iterator is declared after the text it walks and is therefore closed first.
  std::unique_ptr<UBreakIterator, BreakIteratorCloser> iterator(ubrk_open(type, locale, nullptr, 0, &error));
  if (U_SUCCESS(error)) ubrk_setUText(iterator.get(), utext.get(), &error);
  if (U_SUCCESS(error)) {
    for (std::int32_t offset = ubrk_next(iterator.get()); offset != UBRK_DONE; offset = ubrk_next(iterator.get())) {
      offsets.push_back(static_cast<std::size_t>(offset));
    }
  }
  // Callers can count on a last offset equal to the text's size; an empty text gives the single
  // offset 0.
  if (offsets.empty() || offsets.back() != text.size()) offsets.push_back(text.size());
  return offsets;
}

ScriptKind KindOf(UScriptCode script) {
  switch (script) {
    case USCRIPT_COMMON: return ScriptKind::Common;
    case USCRIPT_INHERITED: return ScriptKind::Inherited;
    case USCRIPT_UNKNOWN:
    case USCRIPT_INVALID_CODE: return ScriptKind::Unknown;
    case USCRIPT_LATIN: return ScriptKind::Latin;
    case USCRIPT_THAI: return ScriptKind::Thai;
    case USCRIPT_DEVANAGARI: return ScriptKind::Devanagari;
    case USCRIPT_HAN: return ScriptKind::Han;
    case USCRIPT_HIRAGANA: return ScriptKind::Hiragana;
    case USCRIPT_KATAKANA: return ScriptKind::Katakana;
    case USCRIPT_HANGUL: return ScriptKind::Hangul;
    case USCRIPT_BOPOMOFO: return ScriptKind::Bopomofo;
    default: return ScriptKind::Other;
  }
}

}  // namespace

CharScript ScriptOf(char32_t codePoint) {
  UErrorCode error = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(codePoint), &error);
  // A failed lookup gives the default CharScript instead of a script made up from an invalid code.
  if (U_FAILURE(error)) return {};
  return {KindOf(script), uscript_getShortName(script)};
}

std::vector<std::size_t> UnicodeLineBreaks(std::string_view text, bool japanesePhrases) {
  // The lw=phrase keyword asks ICU to keep Japanese phrases together instead of breaking between
  // most characters.
  return Boundaries(text, UBRK_LINE, japanesePhrases ? "ja@lw=phrase" : "");
}

// An "e" followed by a combining acute accent is one cluster, so those three bytes give only the
// offset 3.
std::vector<std::size_t> ClusterBoundaries(std::string_view text) { return Boundaries(text, UBRK_CHARACTER, ""); }

}  // namespace platform::sdl
