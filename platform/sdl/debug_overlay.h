#pragma once
// Draws the debug overlay over the finished frame: a dark panel in the
// top-left corner with the page's name and key on its first row, then the
// providers' lines (headings, keys, values in columns) and their marks with
// labels. All its text sits in one texture,
// remade only when a text changed and at most a few times a second, so a
// shown overlay costs one draw call and no allocation between remakes.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/debug_info.h"
#include "platform/sdl/gl_texture.h"
#include "platform/sdl/quad_batch.h"
#include "platform/sdl/text_rasterizer.h"

namespace platform::sdl {

class DebugOverlay {
 public:
  // `text` may be null: the panel and marks then show without words.
  DebugOverlay(const GlApi& gl, TextRasterizer* text);

  bool valid() const { return quads_.valid(); }
  const std::string& error() const { return quads_.error(); }
  // `realSeconds` paces the text remakes.
  void Draw(const DebugInfo& info, double realSeconds, int width, int height);
  // The lines that fit the window's height under the first row, for
  // DebugInfo::SetLineRoom: at the pitch of the last text drawn at this size.
  std::size_t LineRoom(int width, int height, std::size_t headings) const;
  int rasterisations() const { return rasterisations_; }

 private:
  struct Cell {
    std::string text;
    int pixelSize = 0;
    TextBitmap bitmap;
    Vec2 sheetMin{0.0f};  // pixels in the sheet, from its top-left
    bool heading = false;
  };

  bool Stale(const DebugInfo& info, double realSeconds, int pixelSize) const;
  void Refresh(const DebugInfo& info, int pixelSize);
  bool SetCell(std::size_t index, std::string_view text, bool heading);
  void PackSheet();
  void LayOutPanel();
  void Fill(const Rect& area, Vec4 color);
  void Outline(const Rect& area, float thickness, Vec4 color);
  Vec2 CellSize(std::size_t cell) const;
  // The cell's text with its top-left corner at `topLeft`, on whole pixels,
  // cut off at `right`.
  void Text(std::size_t cell, Vec2 topLeft, Vec4 color, float right = std::numeric_limits<float>::max());
  // A mark's label on a dark backing, so it reads over any part of the game.
  void Label(std::size_t cell, Vec2 topLeft);
  // The panel keeps inside the window; a longer line is cut at its edge.
  void DrawPanel(int width, int height);
  void DrawMarks(const DebugInfo& info, int width);

  const GlApi& gl_;
  TextRasterizer* rasterizer_;
  FrameScissor scissor_;  // the overlay draws over the whole window
  QuadBatch quads_;
  // The page hint, the lines' keys and values in line order (a heading has an
  // empty value), then the marks' labels.
  std::vector<Cell> cells_;
  std::size_t lineCells_ = 0;  // the hint's cell and the lines'
  int page_ = 0;
  Picture sheet_;
  std::unique_ptr<GlTexture> sheetTexture_;
  std::vector<UiPoint> points_;
  double lastRefresh_ = -1.0;
  int pixelSize_ = 0;
  // Panel layout in pixels, from the last refresh.
  float pad_ = 0.0f;
  float pitch_ = 0.0f;
  float keyColumn_ = 0.0f;
  Vec2 panelSize_{0.0f};
  int rasterisations_ = 0;
};

}  // namespace platform::sdl
