#pragma once
// A label showing the frame rate, averaged and refreshed every half second:
// "60.00 FPS".

#include "platform/component.h"

namespace platform {
class Label;
}

namespace game {

class FrameRateLabel : public platform::Component {
 public:
  platform::Label* text = nullptr;
  float updateInterval = 0.5f;
  float accum = 0.0f;
  int frames = 0;
  float timeleft = 0.5f;

 protected:
  void Update() override;
};

}  // namespace game
