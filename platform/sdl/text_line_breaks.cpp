/*
 * Splits a paragraph into lines, given as byte ranges of the UTF-8 text, with ICU finding the
 * boundaries and a callback measuring widths. WrapParagraph returns at once if everything fits;
 * otherwise it fills each line up to the last break that fits, and cuts a word that is too wide at
 * cluster boundaries. Both kinds of offsets come from Boundaries, whose list ends with the text's
 * size, which the wrap loop needs to reach the end.
 */
#include "platform/sdl/text_line_breaks.h"

#include <unicode/ubrk.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <memory>

namespace platform::sdl {
namespace {

struct BreakIteratorCloser {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
struct TextCloser {
  void operator()(UText* text) const { utext_close(text); }
};

// An ICU failure leaves just the text's size in the list, so callers see one piece that cannot be
// broken rather than an error.
std::vector<std::size_t> Boundaries(std::string_view text, UBreakIteratorType type, const char* locale) {
  std::vector<std::size_t> offsets;
  UErrorCode error = U_ZERO_ERROR;
  // Reading the UTF-8 directly makes ICU report byte offsets, which need no conversion from
  // UTF-16.
  std::unique_ptr<UText, TextCloser> utext(
      utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &error));
  std::unique_ptr<UBreakIterator, BreakIteratorCloser> iterator(ubrk_open(type, locale, nullptr, 0, &error));
  if (U_SUCCESS(error)) ubrk_setUText(iterator.get(), utext.get(), &error);
  if (U_SUCCESS(error)) {
    // The iterator starts at 0 and moves on first, so 0 is not listed as a boundary.
    for (std::int32_t offset = ubrk_next(iterator.get()); offset != UBRK_DONE; offset = ubrk_next(iterator.get())) {
      offsets.push_back(static_cast<std::size_t>(offset));
    }
  }
  if (offsets.empty() || offsets.back() != text.size()) offsets.push_back(text.size());
  return offsets;
}

// Reads the character that ends at the offset or the one that starts there. The offset must lie
// between characters, above 0 when looking back and below the size when looking ahead. Malformed
// bytes give USCRIPT_INVALID_CODE.
UScriptCode ScriptAt(std::string_view text, std::size_t offset, bool before) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  auto index = static_cast<std::int32_t>(offset);
  UChar32 value = -1;
  if (before) {
    U8_PREV(bytes, 0, index, value);
  } else {
    U8_NEXT(bytes, index, static_cast<std::int32_t>(text.size()), value);
  }
  UErrorCode error = U_ZERO_ERROR;
  return value < 0 ? USCRIPT_INVALID_CODE : uscript_getScript(value, &error);
}

std::size_t TrimTrailingSpaces(std::string_view text, std::size_t begin, std::size_t end) {
  while (end > begin && text[end - 1] == ' ') --end;
  return end;
}

}  // namespace

std::vector<std::size_t> LineBreakOpportunities(std::string_view paragraph, CjkVariant cjk) {
  const char* locale = cjk == CjkVariant::Japanese ? "ja@lw=phrase" : "";
  std::vector<std::size_t> offsets;
  for (std::size_t offset : Boundaries(paragraph, UBRK_LINE, locale)) {
    // ICU allows a break between two Hangul syllables, so those are filtered out. A break after a
    // space stays, because the character before it is not Hangul.
    const bool insideHangulWord = offset < paragraph.size() && ScriptAt(paragraph, offset, true) == USCRIPT_HANGUL &&
                                  ScriptAt(paragraph, offset, false) == USCRIPT_HANGUL;
    if (!insideHangulWord) offsets.push_back(offset);
  }
  return offsets;
}

std::vector<std::size_t> ClusterBoundaries(std::string_view paragraph) {
  return Boundaries(paragraph, UBRK_CHARACTER, "");
}

std::vector<LineSpan> WrapParagraph(std::string_view paragraph, int maxWidth, CjkVariant cjk,
                                    const MeasureWidth& measure) {
  const auto fits = [&](std::size_t begin, std::size_t end) {
    // Spaces at the end of a line do not count, so a word that just fits is not pushed down by the
    // space after it.
    const std::size_t trimmed = TrimTrailingSpaces(paragraph, begin, end);
    return measure(paragraph.substr(begin, trimmed - begin)) <= maxWidth;
  };
  if (maxWidth <= 0 || fits(0, paragraph.size())) {
    return {{0, TrimTrailingSpaces(paragraph, 0, paragraph.size())}};
  }
  const std::vector<std::size_t> breaks = LineBreakOpportunities(paragraph, cjk);
  std::vector<std::size_t> clusters;
  std::vector<LineSpan> lines;
  std::size_t start = 0;
  while (start < paragraph.size()) {
    // 0 means that no break fits yet; real candidates lie beyond start and so cannot be 0.
    std::size_t end = 0;
    std::size_t firstBreak = paragraph.size();
    for (std::size_t candidate : breaks) {
      if (candidate <= start) continue;
      if (firstBreak == paragraph.size()) firstBreak = candidate;
      if (!fits(start, candidate)) break;
      end = candidate;
    }
    if (end == 0) {
      // One word is wider than the line: cut it between characters, at least one.
      if (clusters.empty()) clusters = ClusterBoundaries(paragraph);
      for (std::size_t candidate : clusters) {
        if (candidate <= start) continue;
        // The first cluster is taken even if too wide, so each pass moves forward, and the cut
        // stops at the word's own end. With 10 pixels a letter and a width of 40, "abcdefgh ij"
        // becomes "abcd", "efgh" and "ij".
        if (candidate > firstBreak || (end != 0 && !fits(start, candidate))) break;
        end = candidate;
      }
    }
    lines.push_back({start, TrimTrailingSpaces(paragraph, start, end)});
    // Continues from the untrimmed end, so spaces at a break belong to neither line.
    start = end;
  }
  return lines;
}

}  // namespace platform::sdl
