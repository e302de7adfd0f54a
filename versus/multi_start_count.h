#pragma once
// The start countdown over the versus cubes: 3, 2, 1, a second each of real
// time, then it hides and the race is on. Against a player it first says this
// side is ready and waits, its number hidden, until the native layer says both
// are (RaceStart): both races then start together. While it shows, the cube
// takes no input.

#include <functional>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace game {

class MultiStartCount : public platform::Component {
 public:
  static constexpr float kSecondsPerNumber = 1.0f;

  // Both sides are ready: the countdown runs. Once only.
  void RaceStart();
  bool Waiting() const { return waiting_; }

  int currentNum = 3;
  platform::Label* CountNumber = nullptr;
  platform::Label* WaitText = nullptr;  // "waiting for your opponent"
  std::function<void()> onCountdown;    // the countdown starts running; unset does nothing

 protected:
  void Start() override;

 private:
  platform::Routine Count();
  void ShowWaiting(bool waiting);

  bool waiting_ = false;
  bool started_ = false;
};

}  // namespace game
