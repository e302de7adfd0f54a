#include "bridge/player_notice.h"

#include "bridge/native_screens.h"
#include "platform/engine.h"

namespace game {

void ShowNotice(platform::Engine& engine, TextKey words) {
  if (auto* notice = engine.FindObjectOfType<ServiceNoticeScreen>()) return notice->ShowNotice(words);
  engine.log().Warning("notice", "no notice on this screen; the player is not told why nothing happens");
}

}  // namespace game
