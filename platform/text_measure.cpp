/*
 * Estimates a label's size from its character count alone: each line of the text gets a width from
 * an average glyph, then the number of rows it wraps to, and the rows give the height.
 */
#include "platform/text_measure.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/ui.h"

namespace platform {
namespace {

constexpr float kGlyphWidth = 0.5f;  // of the pixel size, on average over the scripts
constexpr float kLineHeight = 1.35f;

}  // namespace

TextSize EstimatedTextMeasure::Measure(const Label& label, int pixelSize, int wrapWidth, HanForms) {
  // Measure can run for many labels, so the notice is logged once per object.
  if (!logged_) {
    logged_ = true;
    log_.Info("text", "no fonts to measure texts with; their sizes are estimated");
  }
  const float glyph = kGlyphWidth * static_cast<float>(pixelSize);
  float widest = 0.0f;
  int lines = 0;
  std::string_view rest = label.text();
  while (true) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    // UTF-8 continuation bytes take no width.
    const auto glyphs = std::count_if(line.begin(), line.end(),
                                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
    const float width = static_cast<float>(glyphs) * glyph;
    // With pixelSize 20 a glyph is 10 wide, so 10 glyphs take 100; at wrapWidth 40 that is 2.5,
    // rounded up to 3 rows. An empty line still counts as one row.
    const int wraps =
        wrapWidth > 0 ? std::max(1, static_cast<int>(std::ceil(width / static_cast<float>(wrapWidth)))) : 1;
    lines += wraps;
    widest = std::max(widest, wrapWidth > 0 ? std::min(width, static_cast<float>(wrapWidth)) : width);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  const float lineHeight = kLineHeight * label.lineSpacing * static_cast<float>(pixelSize);
  return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(static_cast<float>(lines) * lineHeight))};
}

}  // namespace platform
