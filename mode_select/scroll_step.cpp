/*
 * Splits the list's position into a row index and a small offset, so a few row objects can stand
 * for a long list. StepScroll applies inertia, ends a finished spring, shifts whole rows and only
 * then tests the ends, so a spring started in one frame moves the list in the next.
 */
#include "mode_select/scroll_step.h"

#include <algorithm>

namespace game {

float FarBound(const ScrollLimits& limits) { return limits.contentHeight - limits.viewHeight + limits.extraArea; }

// Worked in the normal direction: u is the offset times the direction's sign,
// so a reversed list is the same motion mirrored.
void StepScroll(const ScrollLimits& limits, PointerEdge edge, ScrollMotion& motion) {
  const float sign = limits.isReverse ? -1.0f : 1.0f;
  const float h = limits.rowHeight;
  const float far = FarBound(limits);
  float u = motion.offset * sign;
  float speed = motion.delta * sign;

  bool inertia = !motion.isDrag;
  if (edge == PointerEdge::Down) {
    motion.isDrag = true;
    speed = 0.0f;
    inertia = false;
  } else if (edge == PointerEdge::Up) {
    motion.isDrag = false;
    inertia = true;
  }
  if (inertia) {
    u += speed;
    speed *= kScrollInertia;
  }

  // A spring may overshoot: from -30 at 50 a frame u reaches 20, and is pinned to 0 here.
  if (motion.isSpringBackZero && u >= 0.0f) {
    motion.isSpringBackZero = false;
    speed = 0.0f;
    u = 0.0f;
  }
  if (motion.isSpringBackMax && u <= far) {
    motion.isSpringBackMax = false;
    speed = 0.0f;
    u = far;
  }

  while (u < 0.0f && motion.index > 0) {
    u += h;
    --motion.index;
  }
  // With h 100, u 250 at index 3 becomes 50 at index 5.
  while (motion.index < limits.maxIndex && u > h) {
    u -= h;
    ++motion.index;
  }
  motion.index = std::clamp(motion.index, 0, std::max(limits.maxIndex, 0));

  if (u < 0.0f) {
    if (limits.isSpring) {
      motion.isSpringBackZero = true;
      speed = limits.springValue;
    } else {
      u = 0.0f;
    }
  }
  // The far bound needs to be at least a row: with far 50 and h 100, u 70 would spring back before
  // the index could advance.
  if (limits.viewHeight < limits.contentHeight) {
    if (u > far) {
      if (limits.isSpring) {
        motion.isSpringBackMax = true;
        speed = -limits.springValue;
      } else {
        u = far;
      }
    }
  } else if (u > 0.0f) {
    u = 0.0f;
  }

  motion.offset = u * sign;
  motion.delta = speed * sign;
}

void StepWheel(const ScrollLimits& limits, int steps, ScrollMotion& motion) {
  const float sign = limits.isReverse ? -1.0f : 1.0f;
  const float h = limits.rowHeight;
  const float rowsBefore = static_cast<float>(motion.index) * h;
  // Where StepScroll lets the list rest: its first row at the start, the far bound on the last row.
  const float end = static_cast<float>(std::max(limits.maxIndex, 0)) * h +
                    (limits.viewHeight < limits.contentHeight ? FarBound(limits) : 0.0f);
  const float along = rowsBefore + motion.offset * sign - static_cast<float>(steps) * h;
  // The index stays as it is; StepScroll absorbs the rows. Two steps from index 3, offset 20, h
  // 100 give -180, which becomes index 1, offset 20.
  motion.offset = (std::clamp(along, 0.0f, std::max(end, 0.0f)) - rowsBefore) * sign;
  motion.delta = 0.0f;
}

}  // namespace game
