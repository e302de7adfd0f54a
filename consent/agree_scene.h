#pragma once
// The agreement scene's controller: two boxes (terms of use, personal-
// information notice). A second after the last press, with both ticked, the
// agreement is saved and the game goes on; until then the back key quits.

#include "consent/start_up_routing.h"
#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class AgreeScene : public platform::Component {
 public:
  static constexpr double kWaitSeconds = 1.0;

  void agreeUse();
  void agreeInfo();
  // The back key: quits while a box is unticked.
  void QuitUnlessAgreed();

  bool _agreeUse = false;
  bool _agreeInfo = false;
  platform::GameObject* _imgAgreeUse = nullptr;  // the ticks, shown while their box is ticked
  platform::GameObject* _imgAgreeInfo = nullptr;
  CrossPromotionCheck crossPromotionDue;  // spent here, as the routing would have

 protected:
  void Start() override;

 private:
  void Flip(bool& box, platform::GameObject* tick);
  platform::Routine GoOnWhenBothTicked();
};

}  // namespace game
