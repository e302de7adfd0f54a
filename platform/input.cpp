/*
 * Press, Move and Release only change the finger list; Emit then turns it into one touch per
 * entry, once a frame. An entry outlives its release until Ended has gone out.
 */
#include "platform/input.h"

#include <algorithm>

namespace platform {

TouchTracker::Finger* TouchTracker::FindFinger(int fingerId) {
  for (Finger& finger : fingers_) {
    // Released entries are passed over, so an id can be pressed again before its Ended is emitted.
    if (finger.id == fingerId && !finger.released) return &finger;
  }
  return nullptr;
}

void TouchTracker::Press(int fingerId, Vec2 position) {
  // A repeated press of a finger still down is dropped and keeps the first starting point.
  if (FindFinger(fingerId) != nullptr) return;
  fingers_.push_back(Finger{fingerId, position, position, true, false});
}

void TouchTracker::Move(int fingerId, Vec2 position) {
  if (Finger* finger = FindFinger(fingerId)) finger->position = position;
}

void TouchTracker::Release(int fingerId, Vec2 position) {
  if (Finger* finger = FindFinger(fingerId)) {
    finger->position = position;
    finger->released = true;
  }
}

void TouchTracker::ReleaseAll() {
  for (Finger& finger : fingers_) finger.released = true;
}

bool TouchTracker::IsDown(int fingerId) const {
  return std::any_of(fingers_.begin(), fingers_.end(),
                     [fingerId](const Finger& f) { return f.id == fingerId && !f.released; });
}

void TouchTracker::Emit(Input& input) {
  std::vector<Touch>& touches = input.mutableTouches();
  touches.clear();
  for (Finger& finger : fingers_) {
    Touch touch;
    touch.fingerId = finger.id;
    touch.position = finger.position;
    touch.deltaPosition = finger.position - finger.reported;
    if (finger.began) {
      touch.phase = TouchPhase::Began;
      touch.deltaPosition = Vec2{0.0f};
      // Pressed at x 100 and moved to 130 before the first Emit: Began shows 100, and because
      // reported stays 100 the next frame shows a delta of 30.
      touch.position = finger.reported;
      finger.began = false;
      // Report the press where it started; movement shows next frame.
    } else if (finger.released) {
      // Ended still carries the last movement in its delta.
      touch.phase = TouchPhase::Ended;
      finger.reported = finger.position;
    } else {
      touch.phase = touch.deltaPosition == Vec2{0.0f} ? TouchPhase::Stationary : TouchPhase::Moved;
      finger.reported = finger.position;
    }
    touches.push_back(touch);
  }
  // Fingers whose Ended was just reported are gone.
  std::erase_if(fingers_, [&touches](const Finger& f) {
    return f.released && std::any_of(touches.begin(), touches.end(), [&f](const Touch& t) {
             return t.fingerId == f.id && t.phase == TouchPhase::Ended;
           });
  });
}

}  // namespace platform
