#pragma once
// Input scripts (platform/input_script.h) written event by event on a clock
// that each event moves on, so a script reads as the player's steps in order.

#include <string>

#include "platform/math.h"
#include "play/cube_notation.h"

namespace tools {

class ScriptWriter {
 public:
  // Each gesture takes this long before the next may start.
  static constexpr double kStepSeconds = 0.05;

  void Wait(double seconds) { now_ += seconds; }
  double now() const { return now_; }
  // A press and release of the left button in one place; y counts up from the bottom.
  void Click(platform::Vec2 at);
  // The left button pressed at `from`, moved in `steps` even steps and let go at `to`.
  void Drag(platform::Vec2 from, platform::Vec2 to, int steps = 4);
  void Wheel(int steps);
  // The move's digit, Shift for a prime and its letter, as a player types it.
  void Type(const game::NotationMove& move);
  const std::string& text() const { return text_; }

 private:
  void Line(const std::string& event);

  double now_ = 0.0;
  std::string text_;
};

}  // namespace tools
