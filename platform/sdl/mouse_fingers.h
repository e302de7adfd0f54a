#pragma once
// Turns a mouse into the fingers a phone game expects, feeding a TouchTracker:
// - the left button is finger 0;
// - a right-button drag holds two fingers mirrored through the screen centre,
//   so circling the centre twists and moving toward it pinches;
// - a wheel step is a short two-finger pinch about the centre: spread for
//   steps away from the player (zoom in), close for steps toward.
// Pure: screen pixels with y up, no SDL.

#include "platform/input.h"

namespace platform::sdl {

class MouseFingers {
 public:
  explicit MouseFingers(TouchTracker& touches) : touches_(touches) {}

  void SetScreenSize(Vec2 size) { centre_ = size * 0.5f; }
  void LeftDown(Vec2 point);
  void RightDown(Vec2 point);
  void Move(Vec2 point);
  void LeftUp(Vec2 point);
  void RightUp(Vec2 point);
  void Wheel(int steps);
  // Advances a wheel pinch by one frame; call once per frame before emitting.
  void BeginFrame();
  // Lets go of every finger (focus lost, window hidden).
  void Cancel();

  // Fingers of one wheel step start this far from the centre and move by kPinchStep.
  static constexpr float kPinchStart = 120.0f;
  static constexpr float kPinchStep = 24.0f;

 private:
  enum class Mode { None, Left, Right, Wheel };
  Vec2 Mirror(Vec2 point) const { return centre_ * 2.0f - point; }

  TouchTracker& touches_;
  Vec2 centre_{0.0f};
  Mode mode_ = Mode::None;
  int wheelSteps_ = 0;     // queued steps, sign is the direction
  int wheelFrame_ = 0;     // frames into the current pinch
  float wheelSpread_ = 0;  // signed distance change of the current pinch
};

}  // namespace platform::sdl
