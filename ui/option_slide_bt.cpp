/*
 * Adds to the inherited slide what the options panel does itself: pictures for the session's
 * language on waking, a swap of the two social buttons at each showing, and the free-gold request
 * to the native layer.
 */
#include "ui/option_slide_bt.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "sound/sound_manager.h"

namespace game {

void OptionSlideBt::Awake() { ShowPictures(buttonPictures, CurrentSession(engine()).languageCode); }

void OptionSlideBt::OnShown() {
  if (youtubeBt == nullptr || faceBookBt == nullptr) return;
  // The YouTube button's state decides both, so even if both start active, one remains after the
  // first swap.
  const bool youtube = youtubeBt->activeSelf();
  youtubeBt->SetActive(!youtube);
  faceBookBt->SetActive(youtube);
}

void OptionSlideBt::RewardBt() {
  SoundManager::Play(engine(), sounds::kSlidePanel);
  hNetworkMessage::getInstance(engine()).JniMessageStr(MSG_REWARD,
                                                       hDataManager::getInstance(engine()).shortIdentifier());
}

}  // namespace game
