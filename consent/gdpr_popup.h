#pragma once
// The consent popup, on the consent scene and on the main menu and stage
// select: two pages of text, agree (kept), disagree (withdrawn, the app
// quits so the next start asks again), the information page, close.

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class GdprPopup : public platform::Component {
 public:
  void viewSeconePage();
  void setAgree();
  void setDisagree();
  void viewDetail();
  void closePopup();

  platform::GameObject* _firstPage = nullptr;
  platform::GameObject* _secondPage = nullptr;

 protected:
  void OnEnable() override;
};

}  // namespace game
