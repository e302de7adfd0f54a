#pragma once
// The link buttons that the main menu, the options panel and the stage select
// show (review, share, help, YouTube, Facebook): a tap clicks and asks the
// native layer to open the link, the help page in the player's language. When
// the layer has no address for a link, its button looks disabled but still
// answers a tap: the layer's answer tells the player why nothing opens.

#include "platform/component.h"

namespace platform {
class Engine;
}

namespace game {

class LinkButton : public platform::Component {
 public:
  int kind = 0;  // the link request (MSG_YOUTUBE_LINK ...)

 protected:
  void OnEnable() override;
};

// The request of link `kind`, with the click.
void OpenLink(platform::Engine& engine, int kind);

// Makes `button` the button of link request `kind`: its look and its tap.
void AddLinkButton(platform::GameObject* button, int kind);

}  // namespace game
