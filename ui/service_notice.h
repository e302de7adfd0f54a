#pragma once
// Tells the player plainly why a tap cannot do what it asks: no store, no
// adverts, a service this version lacks, not enough gold where none can be
// bought. Its object stays active (the bridge and the service buttons find
// it); the popup it shows is a child.

#include "bridge/native_screens.h"
#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class ServiceNotice : public platform::Component, public ServiceNoticeScreen {
 public:
  void ShowNotice(TextKey title, TextKey words, std::function<void()> afterClose) override;
  void CloseBt();

  platform::GameObject* popup = nullptr;
  platform::GameObject* titleText = nullptr;    // text components: the title
  platform::GameObject* messageText = nullptr;  // and what it says

 private:
  std::function<void()> afterClose_;
};

}  // namespace game
