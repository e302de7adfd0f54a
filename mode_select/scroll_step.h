#pragma once
// One frame of the stage list's motion, as a pure function: inertia, the
// spring back at both ends and the shift by whole rows. The list component
// (ScrollController) feeds it the finger and wheel and applies the result.
// Speeds are per frame: the game runs at 40 frames a second.

namespace game {

struct ScrollLimits {
  float rowHeight = 1.0f;      // h
  float contentHeight = 0.0f;  // h times the number of row objects
  float viewHeight = 0.0f;
  float extraArea = 0.0f;  // how far past the far end the list may rest
  int maxIndex = 0;        // highest first row number
  bool isReverse = false;  // every offset and bound changes sign
  bool isSpring = true;
  float springValue = 50.0f;  // units per frame
};

struct ScrollMotion {
  float offset = 0.0f;  // the content's vertical anchored position
  float delta = 0.0f;   // speed, units per frame
  int index = 0;        // row number of the first row object
  bool isDrag = false;
  bool isSpringBackZero = false;
  bool isSpringBackMax = false;
};

// What the primary pointer did this frame.
enum class PointerEdge { None, Down, Up };

inline constexpr float kScrollInertia = 0.98f;  // speed kept per frame

// The far-end bound of the offset, in the normal direction's sign.
float FarBound(const ScrollLimits& limits);

void StepScroll(const ScrollLimits& limits, PointerEdge edge, ScrollMotion& motion);

// Wheel steps, a row each, positive toward the start: the list stops at its
// ends, with no spring to wait for however fast the wheel turns.
void StepWheel(const ScrollLimits& limits, int steps, ScrollMotion& motion);

}  // namespace game
