#pragma once
// Fixed logic steps under a free-running display: real time accumulates and
// comes out as whole steps of the game's rate, and what is left over says how
// far the picture lies between the last two steps.

namespace platform::sdl {

class StepClock {
 public:
  // After a longer stall the game slows down rather than catching up in a burst.
  static constexpr int kMostStepsPerFrame = 4;

  // Adds `seconds` of real time and returns how many steps of `stepSeconds` are due.
  int Advance(double seconds, double stepSeconds);
  // 0 at the last step, towards 1 as the next one nears.
  float blend() const { return blend_; }
  // Seconds until the next step is due.
  double secondsToNextStep() const { return stepSeconds_ - banked_; }
  // Forgets banked time, as after a sleep in the background.
  void Reset() {
    banked_ = 0.0;
    blend_ = 0.0f;
  }

 private:
  double banked_ = 0.0;
  double stepSeconds_ = 0.025;
  float blend_ = 0.0f;
};

}  // namespace platform::sdl
