/*
 * Banks elapsed time and pays it out as whole steps, at most four per call.
 */
#include "platform/sdl/step_clock.h"

#include <algorithm>

namespace platform::sdl {

int StepClock::Advance(double seconds, double stepSeconds) {
  stepSeconds_ = std::max(stepSeconds, 1e-6);
  banked_ += std::max(seconds, 0.0);
  int steps = 0;
  while (banked_ >= stepSeconds_ && steps < kMostStepsPerFrame) {
    banked_ -= stepSeconds_;
    ++steps;
  }
  // Drops the backlog of a stall and keeps blend below 1: 0.3 s at 0.025 s a step pays four steps
  // and keeps 0.024975 s.
  banked_ = std::min(banked_, stepSeconds_ * 0.999);
  blend_ = static_cast<float>(banked_ / stepSeconds_);
  return steps;
}

}  // namespace platform::sdl
