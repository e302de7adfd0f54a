/*
 * Translates mouse events into presses, moves and releases of fingers 0 and 1. One mode at a time
 * owns the fingers: a button is ignored until the current gesture ends, and only the button that
 * began a drag can end it. Wheel steps are queued and played out by BeginFrame.
 */
#include "platform/sdl/mouse_fingers.h"

namespace platform::sdl {

void MouseFingers::LeftDown(Vec2 point) {
  if (mode_ != Mode::None) return;
  mode_ = Mode::Left;
  touches_.Press(0, point);
}

void MouseFingers::RightDown(Vec2 point) {
  if (mode_ != Mode::None) return;
  mode_ = Mode::Right;
  touches_.Press(0, point);
  touches_.Press(1, Mirror(point));
}

void MouseFingers::Move(Vec2 point) {
  if (mode_ == Mode::Left || mode_ == Mode::Right) touches_.Move(0, point);
  if (mode_ == Mode::Right) touches_.Move(1, Mirror(point));
}

void MouseFingers::LeftUp(Vec2 point) {
  if (mode_ != Mode::Left) return;
  touches_.Release(0, point);
  mode_ = Mode::None;
}

void MouseFingers::RightUp(Vec2 point) {
  if (mode_ != Mode::Right) return;
  touches_.Release(0, point);
  touches_.Release(1, Mirror(point));
  mode_ = Mode::None;
}

void MouseFingers::Wheel(int steps) {
  // Steps turned during a drag are dropped, not queued for later.
  if (mode_ == Mode::Left || mode_ == Mode::Right) return;
  wheelSteps_ += steps;
}

void MouseFingers::BeginFrame() {
  const Vec2 across{1.0f, 0.0f};
  if (mode_ == Mode::None && wheelSteps_ != 0) {
    // Frame 0: both fingers land.
    mode_ = Mode::Wheel;
    wheelFrame_ = 0;
    wheelSpread_ = wheelSteps_ > 0 ? kPinchStep : -kPinchStep;
    wheelSteps_ += wheelSteps_ > 0 ? -1 : 1;
    touches_.Press(0, centre_ - across * kPinchStart);
    touches_.Press(1, centre_ + across * kPinchStart);
    return;
  }
  if (mode_ != Mode::Wheel) return;
  ++wheelFrame_;
  // Each finger moves half the spread: 120 to 132 pixels from the centre when opening, 120 to 108
  // when closing.
  const float half = kPinchStart + wheelSpread_ * 0.5f;
  if (wheelFrame_ == 1) {
    touches_.Move(0, centre_ - across * half);
    touches_.Move(1, centre_ + across * half);
  } else if (wheelFrame_ == 2) {
    touches_.Release(0, centre_ - across * half);
    touches_.Release(1, centre_ + across * half);
  } else {
    // One step therefore takes four calls: press, move, release, pause.
    mode_ = Mode::None;  // a frame with no fingers before the next pinch
  }
}

void MouseFingers::Cancel() {
  touches_.ReleaseAll();
  mode_ = Mode::None;
  wheelSteps_ = 0;
}

}  // namespace platform::sdl
