#pragma once
// Rendered label texts as textures, one per label, remade only when the
// label's revision, size or wrap width changes. Entries of labels not drawn
// in a frame are dropped at its end.

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/sdl/gl_texture.h"
#include "platform/sdl/text_rasterizer.h"
#include "platform/text_fit.h"
#include "platform/text_measure.h"
#include "platform/ui.h"

namespace platform::sdl {

TextStyle LabelStyle(const Label& label, int pixelSize, HanForms hanForms);
// The size and wrap the label's text takes in its room (in pixels).
TextFit FitLabel(TextRasterizer& rasterizer, const Label& label, int pixelSize, int roomWidth, int roomHeight,
                 HanForms hanForms);

// Measures with the fonts the window draws with.
class FontTextMeasure : public TextMeasure {
 public:
  explicit FontTextMeasure(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}
  TextSize Measure(const Label& label, int pixelSize, int wrapWidth, HanForms forms) override;

 private:
  TextRasterizer& rasterizer_;
};

class TextCache {
 public:
  struct Entry {
    const Label* label = nullptr;
    unsigned revision = 0;
    std::string text;   // guards against a new label at a freed label's address
    int pixelSize = 0;  // the label's own, before fitting
    int roomWidth = 0;
    int roomHeight = 0;
    HanForms hanForms = HanForms::Korean;
    bool bold = false;
    TextFit fit;
    Vec2 size{0.0f};  // pixels
    std::unique_ptr<GlTexture> texture;
    long generation = 0;  // which rasterisation made the texture: its name may be a freed one's
    long lastFrame = 0;
  };

  TextCache(const GlApi& gl, TextRasterizer* rasterizer) : gl_(gl), rasterizer_(rasterizer) {}
  bool available() const { return rasterizer_ != nullptr; }
  // Null when nothing can be drawn (no rasterizer, empty text). The text is
  // fitted to the room (platform/text_fit.h) with the label's shrinkToFit.
  const Entry* Get(const Label& label, int pixelSize, int roomWidth, int roomHeight, HanForms hanForms);
  void EndFrame();
  int rasterisations() const { return rasterisations_; }

 private:
  const GlApi& gl_;
  TextRasterizer* rasterizer_;
  std::unordered_map<const Label*, Entry> entries_;
  long frame_ = 1;
  int rasterisations_ = 0;
};

}  // namespace platform::sdl
