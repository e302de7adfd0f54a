#pragma once
// The side panels' shared slide: in from the right edge over the width of
// the panel picture when the panel shows, back out and hidden on Close();
// a close while already sliding out is ignored.

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace game {

class SlidePanel : public platform::Component {
 public:
  static constexpr float kSlideSpeed = 1600.0f;  // units per second
  enum SlideState { kStill = 0, kSlidingIn = 1, kSlidingOut = 2 };

  void Close();

  int slideState = kStill;
  float moveDistance = 0.0f;
  platform::Vec2 basicPos{0.0f};  // the hidden position, where the slide-in began
  platform::Vec2 finalPos{0.0f};  // where the slide-out began

 protected:
  // The panel picture that moves.
  virtual platform::GameObject* SlidePicture() const = 0;
  // What the panel does each time it shows, besides the slide.
  virtual void OnShown() {}

  void OnEnable() override;
  void Update() override;

 private:
  platform::RectTransform* Rect() const;
  float Width() const;
};

}  // namespace game
