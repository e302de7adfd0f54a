/*
 * Mouse buttons and wheel pinches share fingers 0 and 1, and mode_ records which of them holds the
 * fingers. Button events reach the tracker at once, while wheel steps queue until BeginFrame
 * spends them.
 */
#include "platform/mouse_fingers.h"

#include <algorithm>

namespace platform {
namespace {

const Vec2 kAcross{1.0f, 0.0f};

}  // namespace

void MouseFingers::Press(MouseButton button, Vec2 point) {
  if (mode_ != Mode::None) return;
  touches_.Press(0, point);
  // With the centre at (360, 640), a press at (400, 640) puts finger 1 at (320, 640).
  if (button == MouseButton::Right) touches_.Press(1, Mirror(point));
  mode_ = button == MouseButton::Left ? Mode::Left : Mode::Right;
}

void MouseFingers::Move(Vec2 point) {
  if (mode_ == Mode::Left || mode_ == Mode::Right) touches_.Move(0, point);
  if (mode_ == Mode::Right) touches_.Move(1, Mirror(point));
}

void MouseFingers::Release(MouseButton button, Vec2 point) {
  if (mode_ != (button == MouseButton::Left ? Mode::Left : Mode::Right)) return;
  touches_.Release(0, point);
  if (button == MouseButton::Right) touches_.Release(1, Mirror(point));
  mode_ = Mode::None;
}

void MouseFingers::Wheel(int steps) {
  wheelSteps_ += std::clamp(steps, -kMaxQueuedSteps, kMaxQueuedSteps);
  // Steps turned during a drag are not queued, or they would pinch after the release.
  if (!wheelPinches_ || mode_ == Mode::Left || mode_ == Mode::Right) return;
  queuedSteps_ = std::clamp(queuedSteps_ + std::clamp(steps, -kMaxQueuedSteps, kMaxQueuedSteps), -kMaxQueuedSteps,
                            kMaxQueuedSteps);
}

void MouseFingers::BeginFrame() {
  switch (mode_) {
    case Mode::None:
      if (queuedSteps_ != 0) LandPinch();
      break;
    case Mode::Pinch: AdvancePinch(); break;
    case Mode::PinchLifted: mode_ = Mode::None; break;  // a frame with no fingers before the next pinch
    case Mode::Left:
    case Mode::Right: break;
  }
}

// Landing uses up no step; movement starts next frame.
void MouseFingers::LandPinch() {
  mode_ = Mode::Pinch;
  pinchSense_ = queuedSteps_ > 0 ? 1 : -1;
  pinchSteps_ = 0;
  pinchHalf_ = pinchSense_ > 0 ? kPinchNear : kPinchFar;
  touches_.Press(0, centre_ - kAcross * pinchHalf_);
  touches_.Press(1, centre_ + kAcross * pinchHalf_);
}

void MouseFingers::AdvancePinch() {
  // Ends after three steps, or once the queue is empty or has changed direction. Five queued steps
  // become a pinch of three and another of two.
  if (pinchSteps_ == kStepsPerPinch || queuedSteps_ * pinchSense_ <= 0) {
    touches_.Release(0, centre_ - kAcross * pinchHalf_);
    touches_.Release(1, centre_ + kAcross * pinchHalf_);
    mode_ = Mode::PinchLifted;
    return;
  }
  queuedSteps_ -= pinchSense_;
  ++pinchSteps_;
  // Each finger takes half the step: 60, 120, 180, 240 when spreading.
  pinchHalf_ += static_cast<float>(pinchSense_) * kPinchStep * 0.5f;
  touches_.Move(0, centre_ - kAcross * pinchHalf_);
  touches_.Move(1, centre_ + kAcross * pinchHalf_);
}

void MouseFingers::Cancel() {
  touches_.ReleaseAll();
  mode_ = Mode::None;
  // Otherwise leftover steps would start a new pinch next frame.
  queuedSteps_ = 0;
}

}  // namespace platform
