/*
 * Fits a canvas to the screen by rewriting its scaler's reference resolution. Awake keeps the
 * designed reference and Fit starts from it each time, so repeated fits do not build on one
 * another. The safe-area scale sits in one singleton, read from kScaleText on first need.
 */
#include "ui/ui_safearea.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/decimal_text.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace game {
namespace {

// The safe-area scale of the run, shared by every screen.
class SafeAreaValues : public platform::Component {
 public:
  // Zero in both parts means not read yet.
  platform::Vec2 _screenScale{0.0f};
};

SafeAreaValues& Values(platform::Engine& engine) { return engine.FindOrCreateSingleton<SafeAreaValues>("UISafearea"); }

float ReadScale(std::string_view text) {
  const std::optional<float> value = platform::ParseFloat(platform::Trim(text));
  // Unreadable text and zero both give 1, because ScaledResolution divides by the scale.
  return value.value_or(0.0f) == 0.0f ? 1.0f : *value;
}

}  // namespace

// Stretches one side to the screen's height-to-width ratio. With a scale of 1, a 720x1280
// reference becomes 720x1600 on a 1080x2400 screen and 960x1280 on a 1200x1600 one. A scale below
// 1 enlarges the stretched side further.
platform::Vec2 ScaledResolution(platform::Vec2 reference, platform::Vec2 screen, platform::Vec2 scale) {
  const float b = reference.y / reference.x;
  const float c = screen.y / screen.x;
  const float s = std::max(1.0f / scale.x, 1.0f / scale.y);
  platform::Vec2 scaled = reference;
  if (b < c) {
    scaled.y = s * reference.y * (c / b);
  } else {
    scaled.x = s * reference.x * (b / c);
  }
  return scaled;
}

platform::Vec2 UISafearea::screenScale(platform::Engine& engine) {
  SafeAreaValues& values = Values(engine);
  if (values._screenScale == platform::Vec2{0.0f}) {
    const std::string_view text = kScaleText;
    const std::size_t bar = text.find('|');
    values._screenScale = {ReadScale(text.substr(0, bar)), ReadScale(text.substr(bar + 1))};
  }
  return values._screenScale;
}

void UISafearea::setScreenScale(platform::Engine& engine, platform::Vec2 scale) { Values(engine)._screenScale = scale; }

void UISafearea::Awake() {
  scaler_ = gameObject()->GetComponent<platform::CanvasScaler>();
  if (scaler_ == nullptr) {
    engine().log().Warning("screen fitting", gameObject()->name() + " has no canvas scaler: it is not fitted");
    return;
  }
  designedReference_ = scaler_->referenceResolution;
  Fit();
}

void UISafearea::OnScreenSizeChanged() { Fit(); }

void UISafearea::Fit() {
  if (scaler_ == nullptr) return;
  const platform::Screen& screen = engine().screen();
  // At least one pixel each way, since a size of 0 would put a zero into the ratio's divisions.
  const platform::Vec2 size{static_cast<float>(std::max(screen.width, 1)),
                            static_cast<float>(std::max(screen.height, 1))};
  const platform::Vec2 scale = screenScale(engine());
  const platform::Vec2 scaled = ScaledResolution(designedReference_, size, scale);
  scaler_->referenceResolution = scaled;
  // Half of what the scale leaves out goes to each side: 0.9 of a width of 720 gives an inset of
  // 36.
  const platform::Vec2 shift{(1.0f - scale.x) * scaled.x * 0.5f, (1.0f - scale.y) * scaled.y * 0.5f};
  // Offsets already contain the last shift, so only the difference is applied: from 36 to 40 moves
  // them by 4.
  const platform::Vec2 change = shift - appliedShift_;
  appliedShift_ = shift;
  if (_panel != nullptr) _panel->SetOffsets(_panel->offsetMin() + change, _panel->offsetMax() - change);
  for (platform::RectTransform* bg : _bg) bg->SetOffsets(bg->offsetMin() - change, bg->offsetMax() + change);
}

}  // namespace game
