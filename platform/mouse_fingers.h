#pragma once
// Turns a mouse into the fingers a phone game expects, feeding a TouchTracker:
// - the left button is finger 0;
// - a right-button drag holds two fingers mirrored through the screen centre,
//   so circling the centre twists and moving toward it pinches;
// - wheel steps are two-finger pinches about the centre, one step per frame:
//   spread for steps away from the player (zoom in), close for steps toward,
//   unless the screen scrolls with the wheel instead; either way the steps also
//   reach the game as wheel steps.
// Pure: screen pixels with y up, no window system. Both backends use it.

#include <utility>

#include "platform/input.h"

namespace platform {

enum class MouseButton { Left, Right };

class MouseFingers {
 public:
  explicit MouseFingers(TouchTracker& touches) : touches_(touches) {}

  void SetScreenSize(Vec2 size) { centre_ = size * 0.5f; }
  // A press while another button or a wheel pinch holds fingers is ignored, and so is its release.
  void Press(MouseButton button, Vec2 point);
  void Move(Vec2 point);
  void Release(MouseButton button, Vec2 point);
  // Positive steps are away from the player.
  void Wheel(int steps);
  // Off: wheel steps only count (TakeWheelSteps), for a screen that scrolls with them.
  void SetWheelPinches(bool pinches) { wheelPinches_ = pinches; }
  // The steps since the last call, for the game's input (Input::wheelSteps).
  int TakeWheelSteps() { return std::exchange(wheelSteps_, 0); }
  // Advances a wheel pinch by one frame; call once per frame before emitting.
  void BeginFrame();
  // Lets go of every finger (focus lost, window hidden).
  void Cancel();

  // The finger distance changes by kPinchStep per step: above the game's 20 px a
  // frame, so a step never twists, and at 40 frames a second 3 degrees of view.
  static constexpr float kPinchStep = 120.0f;
  static constexpr int kStepsPerPinch = 3;
  // A spreading pinch lands with the fingers this far from the centre; a closing
  // one lands where a spreading one ends, so the fingers never cross.
  static constexpr float kPinchNear = 60.0f;
  static constexpr float kPinchFar = kPinchNear + kStepsPerPinch * kPinchStep * 0.5f;
  // A flick of a free-spinning wheel queues no more than this: the zoom stops soon after the wheel.
  static constexpr int kMaxQueuedSteps = 10;

 private:
  enum class Mode { None, Left, Right, Pinch, PinchLifted };
  Vec2 Mirror(Vec2 point) const { return centre_ * 2.0f - point; }
  void LandPinch();
  void AdvancePinch();

  TouchTracker& touches_;
  Vec2 centre_{0.0f};
  Mode mode_ = Mode::None;
  int queuedSteps_ = 0;     // sign is the direction
  int pinchSense_ = 0;      // +1 spreading, -1 closing
  int pinchSteps_ = 0;      // steps done by the current pinch
  float pinchHalf_ = 0.0f;  // each finger's distance from the centre
  bool wheelPinches_ = true;
  int wheelSteps_ = 0;
};

}  // namespace platform
