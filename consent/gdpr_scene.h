#pragma once
// The consent scene's controller: shows the consent popup while it is due
// (closing it does not skip the choice), and goes onward once the player
// agrees. Disagreeing, or the back key, quits without storing anything.

#include "consent/start_up_routing.h"
#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class GdprScene : public platform::Component {
 public:
  void setAgree();
  void setDisagree();
  void viewDetail();
  // The back key: the popup closes and the game quits without storing anything.
  void QuitWithoutChoosing();

  platform::GameObject* _gdprPopup = nullptr;
  platform::GameObject* _closeBt = nullptr;
  CrossPromotionCheck crossPromotionDue;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
