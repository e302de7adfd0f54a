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
  platform::GameObject* messageText = nullptr;  // its text component says which service is missing
};

}  // namespace game
