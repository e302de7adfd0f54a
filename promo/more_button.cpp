#include "promo/more_button.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/game_kinds.h"
#include "platform/engine.h"
#include "sound/sound_manager.h"

namespace game {

void MoreButton::OnClick() {
  SoundManager::Play(engine(), sounds::kClick);
  switch (_type) {
    case GAME:
      // The bridge refuses a text with "|"; the catalogue never lets one through either.
      hNetworkMessage::getInstance(engine()).JniMessageStr(MSG_MOREGAME, packageInfo);
      break;
    case MORE: hNetworkMessage::getInstance(engine()).JniMessage(MSG_GQUENLARLINK, 0, 0); break;
    case START: engine().LoadScene(eSCENE_MAIN); break;
  }
}

}  // namespace game
