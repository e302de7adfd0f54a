#pragma once
// Where a paragraph may wrap, and the greedy wrap itself. Break points come
// from the Unicode line-breaking rules, with a dictionary for Thai (which has
// no spaces between words) and phrase breaks for Japanese; Korean wraps
// between words, not inside them.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/sdl/text_rasterizer.h"

namespace platform::sdl {

// Byte offsets where a line may start, ascending, ending with the text's size.
std::vector<std::size_t> LineBreakOpportunities(std::string_view paragraph, CjkVariant cjk);

struct LineSpan {
  std::size_t begin = 0;
  std::size_t end = 0;  // trailing spaces excluded
  bool operator==(const LineSpan&) const = default;
};

using MeasureWidth = std::function<int(std::string_view)>;

// Lines of one paragraph (no "\n" inside) no wider than maxWidth where the
// break points allow; a word wider than maxWidth is cut between characters.
// maxWidth <= 0 means no wrapping.
std::vector<LineSpan> WrapParagraph(std::string_view paragraph, int maxWidth, CjkVariant cjk,
                                    const MeasureWidth& measure);

}  // namespace platform::sdl
