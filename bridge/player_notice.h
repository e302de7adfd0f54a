#pragma once
// The one way to tell the player in a few words why a tap cannot do what it
// asks: the scene's notice (ServiceNoticeScreen).

#include <functional>

#include "text/text_key.h"

namespace platform {
class Engine;
}

namespace game {

// Shows the words on the scene's notice, under the title; a scene without one leaves a log line.
void ShowNotice(platform::Engine& engine, TextKey words, TextKey title = TextKey::NotAvailable);
// The same, and `afterClose` runs once the player has closed it (at once where there is no notice).
void ShowNoticeThen(platform::Engine& engine, TextKey words, TextKey title, std::function<void()> afterClose);

}  // namespace game
