#pragma once
// The versus time gauge: 30 units of 10 s, down by 0.01 every 0.1 s of real
// time from the countdown's start (Begin), so a race lasts at most 3000 steps
// (about 300 s). The steps follow the
// real clock, not the frames, so a slow frame never lengthens the race. It stops for good
// at the player's finish (isEnd) or when any result shows; at time-up the race
// is a draw. The time left shows as a number beside it; in the last ten
// seconds the bar turns red and its whole track pulses red, so the warning
// shows however little of the bar is left.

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
  static constexpr int kWarningSteps = 100;  // the last ten seconds
  static constexpr double kPulseSeconds = 0.8;

  float gage = kFull;  // read by the AI for its success percent
  bool isEnd = false;  // the player has finished
  bool iswarnning = false;
  platform::GameObject* ResultObject = nullptr;
  platform::Image* RedGage = nullptr;
  platform::Image* YellowGage = nullptr;
  platform::Image* Track = nullptr;                // behind the bars, full width
  platform::Label* TimeLeft = nullptr;             // "4:59"
  std::function<void(int result)> SetResultPopup;  // the versus result; unset does nothing
  std::function<void()> StopAI;                    // unset does nothing

  // The countdown runs: the time runs from now.
  void Begin();

 protected:
  void Start() override;
  void Update() override;

 private:
  // One step; false when the gauge has stopped for good.
  bool Step();
  platform::Routine Pulse();
  void SetFill(float amount);
  void ShowTimeLeft();

  double startRealtime_ = 0.0;
  bool running_ = false;
  long stepsTaken_ = 0;
  int stepsLeft_ = kSteps;
  bool stopped_ = false;
  int shownSeconds_ = -1;
};

}  // namespace game
