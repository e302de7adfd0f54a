#pragma once
// The versus bar: both players' flags and names, each time it shows, the
// outcomes the native layer reports during the race (either side leaving),
// the start of the race once both sides are ready, and a lost connection with
// the seconds of its grace, shown the moment it is known.

#include <functional>

#include "bridge/native_screens.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace game {

class MultiStartCount;

class VersusBar : public platform::Component, public VersusPlayScreen {
 public:
  void OppExit() override;
  void MyExit() override;
  void RaceStart() override;
  void ConnectionWait(bool mine, int secondsLeft) override;
  void ConnectionBack() override;

  platform::Image* OppFlag = nullptr;
  platform::Image* MyFlag = nullptr;
  platform::Label* OppName = nullptr;
  platform::Label* MyName = nullptr;
  platform::GameObject* ResultObject = nullptr;
  MultiStartCount* countdown = nullptr;
  platform::Label* connectionNote = nullptr;
  std::function<void(int result)> SetResultPopup;  // the versus result; unset does nothing

 protected:
  void OnEnable() override;

 private:
  void Open(int result);
};

}  // namespace game
