#pragma once
// The success effect: while its object shows, the shine turns and the cube
// model tumbles; 2.35 s after it appeared it opens the result (the versus
// result, as a win, in versus play). A program that ends during the effect
// opens the result at once, so the solve is recorded.

#include <functional>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
}

namespace game {

class ShineScript : public platform::Component {
 public:
  platform::GameObject* Cubes = nullptr;
  platform::GameObject* ContinuePopup = nullptr;
  platform::GameObject* ResultPopup = nullptr;
  platform::GameObject* ResultObject = nullptr;
  platform::GameObject* Result_Multi = nullptr;
  platform::GameObject* Cleartext = nullptr;
  platform::GameObject* ClearText_Simul = nullptr;
  std::function<void(int result)> SetResultPopup;  // the versus result; unset does nothing
  int count = 0;
  float rotX = 0.0f;
  float rotY = 0.0f;
  float rotZ = 0.0f;

  static constexpr double kHandOverSeconds = 2.35;
  static constexpr double kStepSeconds = 0.01;

 protected:
  void OnEnable() override;
  void OnApplicationQuit() override;

 private:
  void PickSpeeds();
  void HandOver();
  platform::Routine ShineSpin();
  platform::Routine CubeSpin();
  platform::Routine HandOverLater();

  bool handedOver_ = false;
};

}  // namespace game
