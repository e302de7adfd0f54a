/*
 * Keeps the overlay's words as bitmaps in cells, packs them beside a small solid block into one
 * texture, and draws fills and text alike as quads out of that sheet. Draw asks Stale whether the
 * cells still serve; if not, Refresh sets them, packs a new sheet when something changed and lays
 * out the panel. The cells run in key and value pairs for the hint and the lines, then one label
 * per mark, and the drawing code finds its text by that index alone. Marks are drawn before the
 * panel, so the panel covers them where they meet.
 */
#include "platform/sdl/debug_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/theme.h"

namespace platform::sdl {
namespace {

namespace t = platform::theme;

constexpr double kRefreshSeconds = 0.25;
constexpr int kSheetGap = 2;    // between cells, so filtering never reaches a neighbour
constexpr int kWhiteBlock = 4;  // solid texels at the sheet's corner for fills
constexpr int kMinSheetWidth = 512;
constexpr float kReferenceWidth = 720.0f;
constexpr float kReferenceHeight = 1280.0f;

// The canvas scale of the game's screens (width and height matched halfway), so
// the overlay's text is as large as their small text would be.
int PixelSizeFor(int width, int height) {
  // The geometric mean of both ratios: a 1440 x 2560 window gives sqrt(2 * 2) = 2, and 1280 x 720
  // gives 1, the same as the upright reference.
  const float scale =
      std::sqrt(static_cast<float>(width) / kReferenceWidth * static_cast<float>(height) / kReferenceHeight);
  return std::max(10, static_cast<int>(std::lround(t::kDebugTextSize * scale)));
}

// The panel's padding and line pitch at a text size, in pixels.
float PadFor(int pixelSize) { return std::round(static_cast<float>(pixelSize) * 0.6f); }
float PitchFor(int pixelSize) { return std::round(static_cast<float>(pixelSize) * 1.3f); }

constexpr std::size_t kHintCells = 2;  // the page hint's row, laid out as a key and an empty value

}  // namespace

// The header declares scissor_ before quads_, so it is already constructed when quads_ takes it.
DebugOverlay::DebugOverlay(const GlApi& gl, TextRasterizer* text)
    : gl_(gl), rasterizer_(text), scissor_(gl), quads_(gl, scissor_) {
  points_.reserve(64);
}

std::size_t DebugOverlay::LineRoom(int width, int height, std::size_t headings) const {
  const int pixelSize = PixelSizeFor(width, height);
  const float pad = PadFor(pixelSize);
  // LayOutPanel may have widened pitch_ to the tallest cell, so that measured pitch counts, but
  // only at the size it was measured for. With 20 pixel text, a nominal pitch of 26 and a pad of
  // 12, a height of 720 without headings leaves 720 - 48 - 26 = 646, room for 24 lines.
  const float pitch = pixelSize == pixelSize_ ? std::max(pitch_, PitchFor(pixelSize)) : PitchFor(pixelSize);
  // The panel and its margin, the hint's row and a half-pad gap above each heading.
  const float room = static_cast<float>(height) - 4.0f * pad - pitch - static_cast<float>(headings) * pad * 0.5f;
  // Converting a negative float to an unsigned size is undefined, so a window too low for one line
  // is caught first.
  return room <= 0.0f ? 0 : static_cast<std::size_t>(room / pitch);
}

void DebugOverlay::Draw(const DebugInfo& info, double realSeconds, int width, int height) {
  const int pixelSize = PixelSizeFor(width, height);
  if (Stale(info, realSeconds, pixelSize)) {
    Refresh(info, pixelSize);
    lastRefresh_ = realSeconds;
  }
  if (!sheetTexture_) return;
  quads_.Begin(width, height);
  // Refresh may have replaced the texture, so its id is read only after it.
  quads_.Use(sheetTexture_->id());
  // Marks take their positions from the live info in each draw; only their label texts wait for a
  // refresh.
  DrawMarks(info, width);
  DrawPanel(width, height);
  quads_.End();
}

bool DebugOverlay::Stale(const DebugInfo& info, double realSeconds, int pixelSize) const {
  // A new page, size or count cannot wait for the timer, because labels and rows are found by
  // index and would show another entry's text. The subtraction cannot wrap: Refresh leaves
  // lineCells_ at or below the number of cells.
  return lastRefresh_ < 0.0 || realSeconds - lastRefresh_ >= kRefreshSeconds || pixelSize != pixelSize_ ||
         info.page() != page_ || kHintCells + info.lines().size() * 2 != lineCells_ ||
         info.marks().size() != cells_.size() - lineCells_;
}

// --- Text sheet --------------------------------------------------------------------

void DebugOverlay::Refresh(const DebugInfo& info, int pixelSize) {
  bool changed = pixelSize != pixelSize_ || !sheetTexture_;
  pixelSize_ = pixelSize;
  if (changed) {
    for (Cell& cell : cells_) cell.pixelSize = 0;  // every text again at the new size
  }
  page_ = info.page();
  std::size_t index = 0;
  // The |= always runs its right side; a short-circuiting || would leave later cells unset after
  // the first change.
  changed |= SetCell(index++, info.pageHint(), false);
  changed |= SetCell(index++, std::string_view(), false);
  for (const DebugLine& line : info.lines()) {
    changed |= SetCell(index++, line.key, line.heading);
    changed |= SetCell(index++, line.heading ? std::string_view() : std::string_view(line.value), false);
  }
  lineCells_ = index;
  for (const DebugMark& mark : info.marks()) changed |= SetCell(index++, mark.label, false);
  // Drops the cells left over from a longer list, which Stale would otherwise count as marks.
  if (cells_.size() != index) {
    cells_.resize(index);
    changed = true;
  }
  if (changed) PackSheet();
  // Runs even when the sheet was kept, since a line can turn into a heading without its text
  // changing.
  LayOutPanel();
}

// Returns whether the cell's bitmap was renewed. Indexes must come in rising order from 0, because
// a missing cell is appended only at the very end.
bool DebugOverlay::SetCell(std::size_t index, std::string_view text, bool heading) {
  if (index == cells_.size()) cells_.emplace_back();
  Cell& cell = cells_[index];
  cell.heading = heading;
  if (cell.pixelSize == pixelSize_ && cell.text == text) return false;
  cell.text.assign(text);
  cell.pixelSize = pixelSize_;
  // The old bitmap goes first, so a cell whose text became empty, or that has no rasterizer, does
  // not keep its former words.
  cell.bitmap = TextBitmap{};
  if (rasterizer_ != nullptr && !text.empty()) {
    TextStyle style;
    style.pixelSize = pixelSize_;
    style.align = TextStyle::Align::Left;
    cell.bitmap = rasterizer_->Rasterize(text, style, 0);
    ++rasterisations_;
  }
  return true;
}

void DebugOverlay::PackSheet() {
  int width = kMinSheetWidth;
  // Wide enough for the widest cell on a shelf of its own, so the wrap below needs no second
  // check.
  for (const Cell& cell : cells_) width = std::max(width, cell.bitmap.width + 2 * kSheetGap);
  // Shelves left to right, top to bottom, after the solid block.
  int x = kWhiteBlock + kSheetGap;
  int y = 0;
  int shelf = kWhiteBlock;
  for (Cell& cell : cells_) {
    if (cell.bitmap.width <= 0 || cell.bitmap.height <= 0) continue;
    // A cell 510 wide makes the sheet 514 wide; at x = 6 it would end at 516, so it moves to x = 0
    // and y = 4 + 2 = 6, below the solid block.
    if (x + cell.bitmap.width > width) {
      x = 0;
      y += shelf + kSheetGap;
      shelf = 0;
    }
    cell.sheetMin = Vec2{static_cast<float>(x), static_cast<float>(y)};
    x += cell.bitmap.width + kSheetGap;
    shelf = std::max(shelf, cell.bitmap.height);
  }
  sheet_.width = width;
  sheet_.height = y + shelf;
  // White everywhere: the text's coverage is its alpha, and the vertex colour tints it.
  sheet_.rgba.assign(static_cast<std::size_t>(sheet_.width) * static_cast<std::size_t>(sheet_.height) * 4, 255);
  const auto alphaAt = [this](int px, int py) -> std::uint8_t& {
    return sheet_
        .rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(sheet_.width) + static_cast<std::size_t>(px)) *
                  4 +
              3];
  };
  // Only the corner block starts opaque. It is there even when no cell has a bitmap, so fills
  // still work without text.
  for (int py = 0; py < sheet_.height; ++py) {
    for (int px = 0; px < sheet_.width; ++px) alphaAt(px, py) = px < kWhiteBlock && py < kWhiteBlock ? 255 : 0;
  }
  for (const Cell& cell : cells_) {
    const TextBitmap& bitmap = cell.bitmap;
    if (bitmap.width <= 0 || bitmap.height <= 0) continue;
    const int left = static_cast<int>(cell.sheetMin.x);
    const int top = static_cast<int>(cell.sheetMin.y);
    for (int by = 0; by < bitmap.height; ++by) {
      for (int bx = 0; bx < bitmap.width; ++bx) {
        alphaAt(left + bx, top + by) = bitmap.coverage[static_cast<std::size_t>(by) * bitmap.width + bx];
      }
    }
  }
  sheetTexture_ = std::make_unique<GlTexture>(gl_, sheet_);
}

Vec2 DebugOverlay::CellSize(std::size_t cell) const {
  // An index past the end counts as a cell of no size, which Text and Label then skip before they
  // touch cells_.
  if (cell >= cells_.size()) return Vec2{0.0f};
  return Vec2{static_cast<float>(cells_[cell].bitmap.width), static_cast<float>(cells_[cell].bitmap.height)};
}

void DebugOverlay::LayOutPanel() {
  pad_ = PadFor(pixelSize_);
  pitch_ = PitchFor(pixelSize_);
  keyColumn_ = 0.0f;
  float valueColumn = 0.0f;
  float headingWidth = CellSize(0).x;  // the hint spans the panel like a heading
  // Rows are never lower than the tallest text in them, or neighbouring lines would overlap.
  pitch_ = std::max(pitch_, CellSize(0).y);
  int headings = 0;
  for (std::size_t i = kHintCells; i < lineCells_; i += 2) {
    pitch_ = std::max(pitch_, CellSize(i).y);
    if (cells_[i].heading) {
      headingWidth = std::max(headingWidth, CellSize(i).x);
      ++headings;
    } else {
      keyColumn_ = std::max(keyColumn_, CellSize(i).x);
      valueColumn = std::max(valueColumn, CellSize(i + 1).x);
    }
  }
  const std::size_t rowCount = lineCells_ / 2;  // a key cell and a value cell each, the hint's row too
  const auto rows = static_cast<float>(rowCount);
  // With a pad of 12, keys 80 wide, values 100 and a heading of 150, the columns win: 80 + 12 +
  // 100 = 192, and the panel is 216 wide.
  panelSize_.x = 2.0f * pad_ + std::max(headingWidth, keyColumn_ + pad_ + valueColumn);
  panelSize_.y = 2.0f * pad_ + rows * pitch_ + static_cast<float>(headings) * pad_ * 0.5f;
}

// --- Drawing --------------------------------------------------------------------------

void DebugOverlay::Fill(const Rect& area, Vec4 color) {
  SpriteFrame solid;
  // Both corners sit on the same spot in the middle of the solid block, so the whole quad samples
  // full alpha, and fills share the text's texture without a switch between them.
  solid.uvMin = solid.uvMax = Vec2{static_cast<float>(kWhiteBlock) * 0.5f / static_cast<float>(sheet_.width),
                                   static_cast<float>(kWhiteBlock) * 0.5f / static_cast<float>(sheet_.height)};
  points_.clear();
  AppendSliced(area, solid, 0.0f, points_);
  quads_.Emit(points_, color);
}

void DebugOverlay::Outline(const Rect& area, float thickness, Vec4 color) {
  const Vec2 lo = area.min;
  const Vec2 hi = area.max;
  // The bottom and top strips run the full width and the sides fit between them, so corners are
  // not painted twice, which would show in a see-through colour.
  Fill(Rect{lo, Vec2{hi.x, lo.y + thickness}}, color);
  Fill(Rect{Vec2{lo.x, hi.y - thickness}, hi}, color);
  Fill(Rect{Vec2{lo.x, lo.y + thickness}, Vec2{lo.x + thickness, hi.y - thickness}}, color);
  Fill(Rect{Vec2{hi.x - thickness, lo.y + thickness}, Vec2{hi.x, hi.y - thickness}}, color);
}

void DebugOverlay::Text(std::size_t cell, Vec2 topLeft, Vec4 color, float right) {
  // On whole pixels one texel of the sheet meets one pixel of the window, which keeps the letters
  // sharp.
  const Vec2 corner = glm::round(topLeft);
  Vec2 size = CellSize(cell);
  // Text 120 wide at x = 40 with its limit at 100.5 keeps 60 columns. The texture corner below
  // uses the same cut size, so letters are clipped, not squeezed.
  size.x = std::min(size.x, std::floor(right) - corner.x);
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const Vec2 sheetSize{static_cast<float>(sheet_.width), static_cast<float>(sheet_.height)};
  SpriteFrame frame;
  frame.uvMin = cells_[cell].sheetMin / sheetSize;
  frame.uvMax = (cells_[cell].sheetMin + size) / sheetSize;
  points_.clear();
  AppendSliced(Rect{Vec2{corner.x, corner.y - size.y}, Vec2{corner.x + size.x, corner.y}}, frame, 0.0f, points_);
  quads_.Emit(points_, color);
}

void DebugOverlay::Label(std::size_t cell, Vec2 topLeft) {
  const Vec2 size = CellSize(cell);
  if (size.x <= 0.0f) return;
  const float margin = std::round(pad_ * 0.3f);
  Fill(Rect{Vec2{topLeft.x - margin, topLeft.y - size.y}, Vec2{topLeft.x + size.x + margin, topLeft.y}},
       t::kDebugPanel);
  Text(cell, topLeft, t::kDebugMark);
}

void DebugOverlay::DrawPanel(int width, int height) {
  const Vec2 topLeft{pad_, static_cast<float>(height) - pad_};
  const float panelWidth = std::min(panelSize_.x, static_cast<float>(width) - 2.0f * pad_);
  const Rect panel{Vec2{topLeft.x, topLeft.y - panelSize_.y}, Vec2{topLeft.x + panelWidth, topLeft.y}};
  Fill(panel, t::kDebugPanel);
  Outline(panel, 1.0f, t::kDebugPanelBorder);
  // Text stops half a pad inside the border, also when the window's width has narrowed the panel.
  const float right = panel.max.x - pad_ * 0.5f;
  float y = topLeft.y - pad_;
  for (std::size_t i = 0; i < lineCells_; i += 2) {
    const bool heading = cells_[i].heading;
    // Must match the half pad per heading that LayOutPanel adds to the height, or the last rows
    // would leave the panel.
    if (heading) y -= pad_ * 0.5f;
    Text(i, Vec2{topLeft.x + pad_, y}, heading ? t::kDebugHeading : t::kDebugKey, right);
    if (!heading) Text(i + 1, Vec2{topLeft.x + 2.0f * pad_ + keyColumn_, y}, t::kDebugValue, right);
    y -= pitch_;
  }
}

void DebugOverlay::DrawMarks(const DebugInfo& info, int width) {
  // Grows with the text but stays at least 2: text of 30 pixels gives 3, text of 10 still gives 2.
  const float thickness = std::max(2.0f, std::round(static_cast<float>(pixelSize_) * 0.1f));
  const float dot = std::round(static_cast<float>(pixelSize_) * 0.45f);
  const auto marks = info.marks();
  for (std::size_t m = 0; m < marks.size(); ++m) {
    const DebugMark& mark = marks[m];
    const std::size_t label = lineCells_ + m;
    const Vec2 labelSize = CellSize(label);
    switch (mark.shape) {
      case DebugMark::Shape::HorizontalLine: {
        const float y = mark.area.min.y;
        Fill(Rect{Vec2{0.0f, y - thickness * 0.5f}, Vec2{static_cast<float>(width), y + thickness * 0.5f}},
             t::kDebugMark);
        // Label takes the top edge and y points up, so the label's height is added to stand it
        // just above the line.
        Label(label, Vec2{static_cast<float>(width) - pad_ - labelSize.x, y + thickness + labelSize.y});
        break;
      }
      case DebugMark::Shape::Box:
        Outline(mark.area, thickness, t::kDebugMark);
        Label(label, Vec2{mark.area.min.x, mark.area.max.y + thickness + labelSize.y});
        break;
      case DebugMark::Shape::Point: {
        const Vec2 at = mark.area.min;
        Fill(Rect{at - dot * 0.5f, at + dot * 0.5f}, t::kDebugMark);
        // Half the label's height up centres it beside the dot, starting half a dot past the dot's
        // right edge.
        Label(label, Vec2{at.x + dot, at.y + labelSize.y * 0.5f});
        break;
      }
    }
  }
}

}  // namespace platform::sdl
