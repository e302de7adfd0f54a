#pragma once
// The versus time gauge: 30 units of 10 s, down by 0.01 every 0.1 s of real
// time, so a race lasts at most 3000 steps (about 300 s). The steps follow the
// real clock, not the frames, so a slow frame never lengthens the race. It stops for good
// at the player's finish (isEnd) or when any result shows; the last second
// blinks red; at time-up the race is a draw.

#include <functional>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace game {

class MultiProgress : public platform::Component {
 public:
  static constexpr float kFull = 30.0f;
  static constexpr int kSteps = 3000;
  static constexpr float kStepSeconds = 0.1f;

  float gage = kFull;  // read by the AI for its success percent
  bool isEnd = false;  // the player has finished
  bool iswarnning = false;
  platform::GameObject* ResultObject = nullptr;
  platform::Image* RedGage = nullptr;
  platform::Image* YellowGage = nullptr;
  std::function<void(int result)> SetResultPopup;  // the versus result; unset does nothing
  std::function<void()> StopAI;                    // unset does nothing

 protected:
  void Start() override;
  void Update() override;

 private:
  // One step; false when the gauge has stopped for good.
  bool Step();
  platform::Routine Blink();
  void SetFill(float amount);

  double startRealtime_ = 0.0;
  long stepsTaken_ = 0;
  int stepsLeft_ = kSteps;
  bool stopped_ = false;
};

}  // namespace game
