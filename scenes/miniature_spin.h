#pragma once
// Turns its object about its own up axis at a steady rate of game time, as
// the opponent's controller keeps its miniature cube turning on show.

#include "platform/component.h"

namespace game {

class MiniatureSpin : public platform::Component {
 public:
  float degreesPerSecond = 60.0f;

 protected:
  void Update() override;
};

}  // namespace game
