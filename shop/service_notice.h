#pragma once
// Tells the player plainly that this version has no store or no adverts, so a
// gold pack or an advert tap is never silent. Its object stays active (the
// bridge finds it); the popup it shows is a child.

#include "bridge/native_screens.h"
#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class ServiceNotice : public platform::Component, public ServiceNoticeScreen {
 public:
  void ShowServiceUnavailable(bool isStore) override;
  void CloseBt();

  platform::GameObject* popup = nullptr;
  platform::GameObject* messageText = nullptr;

  static constexpr const char* kNoStoreText =
      "Purchases are not available in this version.\nGold comes from play and the daily reward.";
  static constexpr const char* kNoAdvertsText =
      "Adverts are not available in this version.\nGold comes from play and the daily reward.";
};

}  // namespace game
