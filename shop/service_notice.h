#pragma once
// Tells the player plainly that this version has no store, no adverts or no
// address for a link, so a gold pack, an advert or a link tap is never silent. Its object stays active (the
// bridge finds it); the popup it shows is a child.

#include "bridge/native_screens.h"
#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class ServiceNotice : public platform::Component, public ServiceNoticeScreen {
 public:
  void ShowServiceUnavailable(MissingService service) override;
  void CloseBt();

  platform::GameObject* popup = nullptr;
  platform::GameObject* messageText = nullptr;

  static constexpr const char* kNoStoreText =
      "Purchases are not available in this version.\nGold comes from play and the daily reward.";
  static constexpr const char* kNoAdvertsText =
      "Adverts are not available in this version.\nGold comes from play and the daily reward.";
  static constexpr const char* kNoLinkText =
      "This link has no web address on this computer.\nIt can be set in native.json in the data folder.";
};

}  // namespace game
