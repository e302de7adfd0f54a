#pragma once
// The versus bar: both players' flags and names, each time it shows, and the
// outcomes the native layer reports during the race (either side leaving).

#include <functional>

#include "bridge/native_screens.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace game {

class VersusBar : public platform::Component, public VersusPlayScreen {
 public:
  void OppExit() override;
  void MyExit() override;

  platform::Image* OppFlag = nullptr;
  platform::Image* MyFlag = nullptr;
  platform::Label* OppName = nullptr;
  platform::Label* MyName = nullptr;
  platform::GameObject* ResultObject = nullptr;
  std::function<void(int result)> SetResultPopup;  // the versus result; unset does nothing

 protected:
  void OnEnable() override;

 private:
  void Open(int result);
};

}  // namespace game
