#pragma once
// Screen fitting for every canvas: the canvas scaler's reference resolution is
// widened or heightened to the screen's aspect ratio, so the canvas keeps the
// reference's scale along the shorter side and gains room along the longer
// one; a content panel can be inset for a safe area (and its backgrounds
// pushed out by as much). The values are computed once per run, by the first
// canvas (the intro's), and kept on the object "UISafearea" for every later one.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class CanvasScaler;
class Engine;
class RectTransform;
}  // namespace platform

namespace game {

// The adjusted reference resolution for a screen and a safe-area scale.
platform::Vec2 ScaledResolution(platform::Vec2 reference, platform::Vec2 screen, platform::Vec2 scale);

class UISafearea : public platform::Component {
 public:
  // The safe-area scale this system reads: no inset.
  static constexpr const char* kScaleText = "1.0|1.0";

  static platform::Vec2 screenScale(platform::Engine& engine);
  static void setScreenScale(platform::Engine& engine, platform::Vec2 scale);
  // Nothing (0, 0) until a canvas scaler has been seen.
  static platform::Vec2 scaledResolution(platform::Engine& engine, const platform::CanvasScaler* scaler);
  static platform::Vec2 shiftValue(platform::Engine& engine, const platform::CanvasScaler* scaler);

  platform::CanvasScaler* _canvasScaler = nullptr;  // found when not set
  platform::RectTransform* _panel = nullptr;
  std::vector<platform::RectTransform*> _bg;

 protected:
  void Awake() override;
};

}  // namespace game
