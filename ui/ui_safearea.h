#pragma once
// Screen fitting for every canvas: the canvas scaler's reference resolution is
// widened or heightened to the screen's aspect ratio, so the canvas keeps the
// reference's scale along the shorter side and gains room along the longer
// one; a content panel can be inset for a safe area (and its backgrounds
// pushed out by as much). Each canvas fits itself when it wakes and again
// whenever the screen's size changes, from the reference its scene gave it.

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

  platform::RectTransform* _panel = nullptr;
  std::vector<platform::RectTransform*> _bg;

 protected:
  void Awake() override;
  void OnScreenSizeChanged() override;

 private:
  void Fit();

  platform::CanvasScaler* scaler_ = nullptr;
  platform::Vec2 designedReference_{0.0f};  // the scene's, before any fitting
  platform::Vec2 appliedShift_{0.0f};       // the panel's inset now
};

}  // namespace game
