/*
 * Ties a link request's kind to the service its button depends on and to the message its tap
 * sends.
 */
#include "ui/link_button.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "platform/engine.h"
#include "sound/sound_manager.h"

namespace game {

NativeService LinkService(int kind) {
  switch (kind) {
    case MSG_REVIEW: return NativeService::Rating;
    case MSG_SHARE_LINK: return NativeService::Sharing;
    case MSG_YOUTUBE_LINK: return NativeService::Video;
    case MSG_FACEBOOK_LINK: return NativeService::Social;
    // Any kind not listed above falls here too.
    default: return NativeService::MakerGames;
  }
}

void OpenLink(platform::Engine& engine, int kind) {
  SoundManager::Play(engine, sounds::kClick);
  hNetworkMessage::getInstance(engine).JniMessage(kind, 0, 0);
}

bool AddLinkButton(platform::GameObject* button, int kind, WhenAbsent absent) {
  platform::Engine& engine = button->engine();
  // The tap handler holds the engine by reference, so the engine must outlive it; the kind is
  // copied.
  return AddServiceButton(button, LinkService(kind), absent, [&engine, kind] { OpenLink(engine, kind); });
}

}  // namespace game
