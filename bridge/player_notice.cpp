#include "bridge/player_notice.h"

#include "bridge/native_screens.h"
#include "platform/engine.h"

namespace game {

void ShowNotice(platform::Engine& engine, TextKey words, TextKey title) {
  if (auto* notice = engine.FindObjectOfType<ServiceNoticeScreen>()) return notice->ShowNotice(title, words);
  engine.log().Warning("notice", "no notice on this screen; the player is not told why nothing happens");
}

}  // namespace game
