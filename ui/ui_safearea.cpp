#include "ui/ui_safearea.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/engine.h"
#include "platform/ui.h"

namespace game {
namespace {

constexpr platform::Vec2 kNotComputed{-1.0f, -1.0f};

// The values of the run, shared by every screen.
class SafeAreaValues : public platform::Component {
 public:
  platform::Vec2 _defaultResolution{0.0f};
  platform::Vec2 _scaledResolution{0.0f};
  platform::Vec2 _shiftValue = kNotComputed;
  platform::Vec2 _screenScale{0.0f};
};

SafeAreaValues& Values(platform::Engine& engine) { return engine.FindOrCreateSingleton<SafeAreaValues>("UISafearea"); }

float ReadScale(std::string_view text) {
  float value = 0.0f;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value == 0.0f ? 1.0f : value;
}

}  // namespace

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

platform::Vec2 UISafearea::scaledResolution(platform::Engine& engine, const platform::CanvasScaler* scaler) {
  SafeAreaValues& values = Values(engine);
  if (values._scaledResolution == platform::Vec2{0.0f} && scaler != nullptr) {
    if (values._defaultResolution == platform::Vec2{0.0f}) values._defaultResolution = scaler->referenceResolution;
    const platform::Screen& screen = engine.screen();
    values._scaledResolution =
        ScaledResolution(scaler->referenceResolution,
                         {static_cast<float>(screen.width), static_cast<float>(screen.height)}, screenScale(engine));
  }
  return values._scaledResolution;
}

platform::Vec2 UISafearea::shiftValue(platform::Engine& engine, const platform::CanvasScaler* scaler) {
  SafeAreaValues& values = Values(engine);
  if (values._shiftValue == kNotComputed) {
    const platform::Vec2 scale = screenScale(engine);
    const platform::Vec2 scaled = scaledResolution(engine, scaler);
    values._shiftValue = {(1.0f - scale.x) * scaled.x * 0.5f, (1.0f - scale.y) * scaled.y * 0.5f};
  }
  return values._shiftValue;
}

void UISafearea::Awake() {
  if (_canvasScaler == nullptr) _canvasScaler = gameObject()->GetComponent<platform::CanvasScaler>();
  if (_canvasScaler == nullptr) _canvasScaler = engine().FindObjectOfType<platform::CanvasScaler>();
  if (_canvasScaler == nullptr) return;
  const platform::Vec2 scaled = scaledResolution(engine(), _canvasScaler);
  if (scaled != _canvasScaler->referenceResolution && scaled != platform::Vec2{0.0f}) {
    _canvasScaler->referenceResolution = scaled;
  }
  const platform::Vec2 shift = shiftValue(engine(), _canvasScaler);
  if (shift == kNotComputed) return;
  if (_panel != nullptr) _panel->SetOffsets(_panel->offsetMin() + shift, _panel->offsetMax() - shift);
  for (platform::RectTransform* bg : _bg) bg->SetOffsets(bg->offsetMin() - shift, bg->offsetMax() + shift);
}

}  // namespace game
