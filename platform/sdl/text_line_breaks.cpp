/*
 * Splits a paragraph into lines that fit a width. LineBreakOpportunities takes the Unicode break
 * offsets and removes those inside Korean words; WrapParagraph then fills each line up to the last
 * break that fits, and falls back to character boundaries when a single word is too wide. Offsets
 * are bytes into the UTF-8 text throughout, and widths come from the caller's measure function.
 */
#include "platform/sdl/text_line_breaks.h"

#include "platform/sdl/unicode_text.h"

namespace platform::sdl {
namespace {

ScriptKind ScriptAfter(std::string_view text, std::size_t offset) {
  CodePoint point{};
  return NextCodePoint(text, offset, point) ? ScriptOf(point.value).kind : ScriptKind::Unknown;
}

ScriptKind ScriptBefore(std::string_view text, std::size_t offset) {
  std::size_t start = offset;
  // Steps back over UTF-8 continuation bytes to the lead byte, four bytes at most. For a
  // three-byte Hangul syllable ending at offset 6 it stops at 3.
  while (start > 0 && offset - start < 4) {
    --start;
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
  }
  return start < offset ? ScriptAfter(text, start) : ScriptKind::Unknown;
}

std::size_t TrimTrailingSpaces(std::string_view text, std::size_t begin, std::size_t end) {
  while (end > begin && text[end - 1] == ' ') --end;
  return end;
}

}  // namespace

std::vector<std::size_t> LineBreakOpportunities(std::string_view paragraph, CjkVariant cjk) {
  std::vector<std::size_t> offsets;
  for (std::size_t offset : UnicodeLineBreaks(paragraph, cjk == CjkVariant::Japanese)) {
    // The offset at the very end is kept even after Hangul, because the wrap needs it to close the
    // last line.
    const bool insideHangulWord = offset < paragraph.size() && ScriptBefore(paragraph, offset) == ScriptKind::Hangul &&
                                  ScriptAfter(paragraph, offset) == ScriptKind::Hangul;
    if (!insideHangulWord) offsets.push_back(offset);
  }
  return offsets;
}

std::vector<LineSpan> WrapParagraph(std::string_view paragraph, int maxWidth, CjkVariant cjk,
                                    const MeasureWidth& measure) {
  const auto fits = [&](std::size_t begin, std::size_t end) {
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
    // 0 means that nothing fits yet; it cannot be a real end, as accepted candidates lie beyond
    // `start`.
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
        // The first boundary is taken unmeasured, so the loop advances even when one character is
        // too wide. At 10 pixels a letter and a width of 35, "abcdef" becomes "abc" and "def".
        if (candidate > firstBreak || (end != 0 && !fits(start, candidate))) break;
        end = candidate;
      }
    }
    // The line drops its trailing spaces but the next one starts after them: "ab cd" broken at 3
    // gives 0 to 2, then 3 to 5.
    lines.push_back({start, TrimTrailingSpaces(paragraph, start, end)});
    start = end;
  }
  return lines;
}

}  // namespace platform::sdl
