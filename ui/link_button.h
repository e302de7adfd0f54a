#pragma once
// The link buttons of the main menu, the options panel and the stage select
// (review, share, YouTube, Facebook): service buttons (ui/service_button.h)
// whose tap asks the native layer to open the link.

#include "ui/service_button.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

// The service of link request `kind` (MSG_YOUTUBE_LINK ...).
NativeService LinkService(int kind);

// The request of link `kind`, with the click.
void OpenLink(platform::Engine& engine, int kind);

// Makes `button` the button of link request `kind`. Returns whether the link is there.
bool AddLinkButton(platform::GameObject* button, int kind, WhenAbsent absent);

}  // namespace game
