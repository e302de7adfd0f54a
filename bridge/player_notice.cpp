/*
 * Finds the scene's notice at each call and passes it the texts, title first, with the follow-up;
 * when none is found the follow-up still runs, so the caller's flow goes on.
 */
#include "bridge/player_notice.h"

#include <utility>

#include "bridge/native_screens.h"
#include "platform/engine.h"

namespace game {

void ShowNotice(platform::Engine& engine, TextKey words, TextKey title) { ShowNoticeThen(engine, words, title, {}); }

void ShowNoticeThen(platform::Engine& engine, TextKey words, TextKey title, std::function<void()> afterClose) {
  if (auto* notice = engine.FindObjectOfType<ServiceNoticeScreen>()) {
    return notice->ShowNotice(title, words, std::move(afterClose));
  }
  engine.log().Warning("notice", "no notice on this screen; the player is not told why nothing happens");
  if (afterClose) afterClose();
}

}  // namespace game
