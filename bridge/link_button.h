#pragma once
// A button that asks the native layer to open a link. When the layer has no
// address for it, the button looks disabled but still answers a tap: the
// layer's answer tells the player why nothing opens.

#include "platform/component.h"

namespace game {

class LinkButton : public platform::Component {
 public:
  int kind = 0;  // the link request (MSG_YOUTUBE_LINK ...)

 protected:
  void OnEnable() override;
};

// Marks `button` as the button of link request `kind`.
void AddLinkButton(platform::GameObject* button, int kind);

}  // namespace game
