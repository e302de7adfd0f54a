/*
 * Lays text out and draws it into a coverage bitmap with SDL_ttf. Measure and Rasterize both start
 * from LayOut, so they agree on the size. LayOut removes control characters, splits at newlines,
 * wraps each paragraph and shapes each line into runs placed from left to right; Rasterize then
 * aligns the lines and merges their runs into the bitmap. The script name is a setting of the font
 * object, so it is set again before each sizing and each drawing.
 */
#include "platform/sdl/text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "platform/sdl/font_cache.h"
#include "platform/sdl/text_line_breaks.h"
#include "platform/sdl/text_runs.h"

namespace platform::sdl {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A stretch of text in one font and script. The font belongs to the cache and is not closed here;
// x counts from the start of the line, before alignment.
struct PlacedRun {
  TTF_Font* font = nullptr;
  std::string text;
  std::string script;
  int x = 0;
};

struct Line {
  std::vector<PlacedRun> runs;
  int width = 0;
};

// The ascent is the distance from the top of the bitmap to the first baseline, and the pitch the
// distance from one baseline to the next.
struct Layout {
  std::vector<Line> lines;
  int width = 0;
  int height = 0;
  int ascent = 0;
  int pitch = 0;
};

// Expects 32-bit ARGB pixels, whose alpha is the top byte of the value. Rows are found through the
// surface's pitch, since they may be padded, and memcpy avoids an unaligned read.
std::uint8_t CoverageAt(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
  return static_cast<std::uint8_t>(pixel >> 24);
}

bool RowHasInk(const SDL_Surface* surface, int y) {
  for (int x = 0; x < surface->w; ++x) {
    if (CoverageAt(surface, x, y) != 0) return true;
  }
  return false;
}

// SDL_ttf grows a run's surface and moves its baseline down when stacked
// marks reach above the font's ascent (Thai tone marks over upper vowels);
// it does not say by how much, so read it off the ink. A surface that grew at
// the bottom instead has ink in its last row but not its first.
int BaselineShift(const SDL_Surface* surface, TTF_Font* font) {
  // With a font height of 40 and a surface of 46 rows that has ink in its first row, the result is
  // 6.
  const int extra = surface->h - TTF_FontHeight(font);
  if (extra <= 0) return 0;
  if (!RowHasInk(surface, 0) && RowHasInk(surface, surface->h - 1)) return 0;
  return extra;
}

class SdlTextRasterizer : public TextRasterizer {
 public:
  explicit SdlTextRasterizer(Log* log) : fonts_(log) {}
  bool Usable() { return fonts_.Usable(); }

  void Measure(std::string_view utf8, const TextStyle& style, int maxWidth, int& width, int& height) override {
    const Layout layout = LayOut(utf8, style, maxWidth);
    width = layout.width;
    height = layout.height;
  }

  TextBitmap Rasterize(std::string_view utf8, const TextStyle& style, int maxWidth) override {
    const Layout layout = LayOut(utf8, style, maxWidth);
    TextBitmap bitmap;
    bitmap.width = layout.width;
    bitmap.height = layout.height;
    bitmap.lineCount = static_cast<int>(layout.lines.size());
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), 0);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const Line& line = layout.lines[i];
      // For a line of 60 in a layout of 100, x is 0 on the left, 40 on the right and 20 in the
      // centre.
      const int lineX = style.align == TextStyle::Align::Left    ? 0
                        : style.align == TextStyle::Align::Right ? layout.width - line.width
                                                                 : (layout.width - line.width) / 2;
      // With an ascent of 30 and a pitch of 40, the third line has its baseline at 110.
      const int baseline = layout.ascent + static_cast<int>(i) * layout.pitch;
      for (const PlacedRun& run : line.runs) DrawRun(run, lineX + run.x, baseline, bitmap);
    }
    return bitmap;
  }

 private:
  static void DrawRun(const PlacedRun& run, int x, int baseline, TextBitmap& bitmap) {
    TTF_SetFontScriptName(run.font, run.script.c_str());
    Surface rendered(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255}));
    // A run that cannot be rendered is left out; the others keep the positions found during
    // layout.
    if (!rendered) return;
    // SDL_ttf renders ARGB8888 already; convert only if a build ever does not.
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
      rendered.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!rendered || SDL_LockSurface(rendered.get()) != 0) return;
    // The surface's first row lies one ascent above the baseline, plus the rows by which stacked
    // marks made it grow.
    const int top = baseline - TTF_FontAscent(run.font) - BaselineShift(rendered.get(), run.font);
    for (int sy = 0; sy < rendered->h; ++sy) {
      const int dy = top + sy;
      // A surface can reach beyond the measured box, for example with marks above the first line,
      // and those pixels are cut off.
      if (dy < 0 || dy >= bitmap.height) continue;
      for (int sx = 0; sx < rendered->w; ++sx) {
        const int dx = x + sx;
        if (dx < 0 || dx >= bitmap.width) continue;
        std::uint8_t& cell = bitmap.coverage[static_cast<std::size_t>(dy) * bitmap.width + dx];
        // Where runs or lines overlap, the stronger coverage stays: neither erases the other, and
        // the sum cannot overflow the byte.
        cell = std::max(cell, CoverageAt(rendered.get(), sx, sy));
      }
    }
    SDL_UnlockSurface(rendered.get());
  }

  static int RunWidth(TTF_Font* font, const std::string& text, const std::string& script) {
    TTF_SetFontScriptName(font, script.c_str());
    int width = 0;
    int height = 0;
    // Text that cannot be sized counts as 0 wide, so it does not move the runs after it.
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0 ? width : 0;
  }

  Line ShapeLine(std::string_view text, const TextStyle& style) {
    const auto provides = [this](FontFace face, char32_t codePoint) { return fonts_.Provides(face, codePoint); };
    Line line;
    for (const TextRun& run : SplitIntoRuns(text, style.cjk, provides)) {
      // The width reached so far is the new run's x; it grows after the run is measured.
      PlacedRun placed{fonts_.Get(run.face, style.bold, style.pixelSize),
                       std::string(text.substr(run.begin, run.end - run.begin)), run.script, line.width};
      // A run without a font is dropped and takes no room.
      if (placed.font == nullptr) continue;
      line.width += RunWidth(placed.font, placed.text, placed.script);
      line.runs.push_back(std::move(placed));
    }
    return line;
  }

  Layout LayOut(std::string_view utf8, const TextStyle& style, int maxWidth) {
    Layout layout;
    // Past this point there is at least one line, even if all characters are removed below, so the
    // line count minus one cannot wrap around.
    if (utf8.empty() || style.pixelSize <= 0) return layout;
    const std::string text = WithoutControlCharacters(utf8);
    // Wrapping measures through the same shaping that builds the final lines, so a part mixing
    // several fonts is measured as it will be placed.
    const auto measure = [&](std::string_view part) { return ShapeLine(part, style).width; };
    std::size_t paragraphStart = 0;
    // The test includes the text's size so that a final newline opens one more, blank line: "a\n"
    // gives two lines.
    while (paragraphStart <= text.size()) {
      const std::size_t newline = std::min(text.find('\n', paragraphStart), text.size());
      const std::string_view paragraph = std::string_view(text).substr(paragraphStart, newline - paragraphStart);
      for (const LineSpan& span : WrapParagraph(paragraph, maxWidth, style.cjk, measure)) {
        layout.lines.push_back(ShapeLine(paragraph.substr(span.begin, span.end - span.begin), style));
      }
      paragraphStart = newline + 1;
    }

    // The Latin font counts towards the height even if no run uses it, so a blank line still has
    // one.
    std::set<TTF_Font*> used{fonts_.Get(FontFace::Latin, style.bold, style.pixelSize)};
    for (const Line& line : layout.lines) {
      layout.width = std::max(layout.width, line.width);
      for (const PlacedRun& run : line.runs) used.insert(run.font);
    }
    int descent = 0;
    int lineSkip = 0;
    for (TTF_Font* font : used) {
      if (font == nullptr) continue;
      layout.ascent = std::max(layout.ascent, TTF_FontAscent(font));
      // SDL_ttf gives the descent as a negative number below the baseline, hence the sign change.
      descent = std::max(descent, -TTF_FontDescent(font));
      lineSkip = std::max(lineSkip, TTF_FontLineSkip(font));
    }
    layout.pitch = static_cast<int>(std::lround(static_cast<float>(lineSkip) * style.lineSpacing));
    // The last line needs its descent but no further pitch: three lines with a pitch of 40, an
    // ascent of 30 and a descent of 10 take 120 pixels.
    layout.height = static_cast<int>(layout.lines.size() - 1) * layout.pitch + layout.ascent + descent;
    return layout;
  }

  FontCache fonts_;
};

}  // namespace

std::unique_ptr<TextRasterizer> CreateTextRasterizer(Log* log) {
  auto rasterizer = std::make_unique<SdlTextRasterizer>(log);
  if (!rasterizer->Usable()) return nullptr;
  return rasterizer;
}

}  // namespace platform::sdl
