/*
 * Turns labels into textures and keeps them while they go on being drawn. Get looks up a label's
 * entry, returns it if nothing relevant has changed, and otherwise fits the text to its room,
 * rasterises it and uploads the result. FitLabel and the rasterising step both build their style
 * with LabelStyle, so the measured and the drawn text agree. EndFrame is to be called once after a
 * frame's drawing, because it drops the entries Get did not touch in that frame.
 */
#include "platform/sdl/text_cache.h"

namespace platform::sdl {
namespace {

TextStyle::Align AlignOf(TextAnchor anchor) {
  // Relies on TextAnchor being numbered in rows of left, centre, right: a value of 5 leaves 2 and
  // aligns right. Reordering that enum would break this silently.
  switch (static_cast<int>(anchor) % 3) {
    case 0: return TextStyle::Align::Left;
    case 2: return TextStyle::Align::Right;
    default: return TextStyle::Align::Center;
  }
}

CjkVariant VariantOf(HanForms forms) {
  switch (forms) {
    case HanForms::Japanese: return CjkVariant::Japanese;
    case HanForms::SimplifiedChinese: return CjkVariant::SimplifiedChinese;
    case HanForms::TraditionalChinese: return CjkVariant::TraditionalChinese;
    case HanForms::Korean: break;
  }
  return CjkVariant::Korean;
}

}  // namespace

TextStyle LabelStyle(const Label& label, int pixelSize, HanForms hanForms) {
  TextStyle style;
  style.pixelSize = pixelSize;
  style.bold = label.bold;
  style.cjk = VariantOf(hanForms);
  style.lineSpacing = label.lineSpacing;
  style.align = AlignOf(label.alignment);
  return style;
}

TextSize FontTextMeasure::Measure(const Label& label, int pixelSize, int wrapWidth, HanForms forms) {
  TextSize measured;
  rasterizer_.Measure(label.text(), LabelStyle(label, pixelSize, forms), wrapWidth, measured.width, measured.height);
  return measured;
}

TextFit FitLabel(TextRasterizer& rasterizer, const Label& label, int pixelSize, int roomWidth, int roomHeight,
                 HanForms hanForms) {
  FontTextMeasure fonts(rasterizer);
  const MeasureText measure = [&](int size, int wrapWidth) { return fonts.Measure(label, size, wrapWidth, hanForms); };
  // Without shrinking, the size stays as asked and the text wraps at the room's width; the last
  // field only reports whether it fits. Text 110 wide in a room of 100 gives false but keeps its
  // size.
  if (!label.shrinkToFit) {
    const TextSize own = measure(pixelSize, roomWidth);
    return {pixelSize, roomWidth, own.width <= roomWidth && own.height <= roomHeight};
  }
  return FitText(measure, pixelSize, roomWidth, roomHeight);
}

// The returned pointer survives lookups of other labels, since the map does not move its elements,
// but not the EndFrame that drops the entry.
const TextCache::Entry* TextCache::Get(const Label& label, int pixelSize, int roomWidth, int roomHeight,
                                       HanForms hanForms) {
  if (rasterizer_ == nullptr || label.text().empty() || pixelSize <= 0) return nullptr;
  // A first lookup inserts an entry whose label is null, so the test below fails and the text is
  // made.
  Entry& entry = entries_[&label];
  entry.lastFrame = frame_;
  const bool current = entry.label == &label && entry.revision == label.revision() && entry.pixelSize == pixelSize &&
                       entry.roomWidth == roomWidth && entry.roomHeight == roomHeight && entry.hanForms == hanForms &&
                       entry.bold == label.bold && entry.text == label.text();
  // A failed attempt is remembered too: it yields null without another try until one of the
  // compared values changes.
  if (current) return entry.texture ? &entry : nullptr;
  entry.label = &label;
  entry.revision = label.revision();
  entry.text = label.text();
  entry.pixelSize = pixelSize;
  entry.roomWidth = roomWidth;
  entry.roomHeight = roomHeight;
  entry.hanForms = hanForms;
  entry.bold = label.bold;
  // Cleared before the work starts, so an early return below cannot leave the old text's texture
  // behind.
  entry.texture.reset();
  entry.fit = FitLabel(*rasterizer_, label, pixelSize, roomWidth, roomHeight, hanForms);
  const TextBitmap bitmap =
      rasterizer_->Rasterize(label.text(), LabelStyle(label, entry.fit.pixelSize, hanForms), entry.fit.wrapWidth);
  entry.generation = ++rasterisations_;
  const auto pixels = static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height);
  if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.coverage.size() < pixels) return nullptr;
  Picture picture{bitmap.width, bitmap.height, std::vector<std::uint8_t>(pixels * 4, 255)};
  // Colour stays white and coverage becomes alpha, so the text can be tinted when drawn: coverage
  // 128 gives 255, 255, 255, 128.
  for (std::size_t i = 0; i < pixels; ++i) picture.rgba[i * 4 + 3] = bitmap.coverage[i];
  entry.texture = std::make_unique<GlTexture>(gl_, picture);
  entry.size = Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  return &entry;
}

void TextCache::EndFrame() {
  // A second call without drawing in between would empty the cache, as no entry carries the new
  // frame number yet.
  std::erase_if(entries_, [this](const auto& item) { return item.second.lastFrame != frame_; });
  ++frame_;
}

}  // namespace platform::sdl
