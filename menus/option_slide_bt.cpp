/*
 * Runs the options panel's music and effect switches, its link swap and the free-gold request.
 * Awake picks the on and off pictures for the current language, and the switch handlers reuse
 * them, so the names must be filled before a switch is tapped. The settings themselves live in
 * SoundManager; the pictures only mirror them.
 */
#include "menus/option_slide_bt.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "shell/sound_manager.h"

namespace game {

void OptionSlideBt::Awake() {
  const int language = CurrentSession(engine()).languageCode;
  const std::size_t set = PictureSet(language);
  ShowPictures(buttonPictures, language);
  BGMOffSprite = offBgmSprite[set];
  BGMOnSprite = onBgmSprite[set];
  EffectOffSprite = offEffectSprite[set];
  EffectOnSprite = onEffectSprite[set];
  ShowPicture(_BGMBt, SoundManager::GetIsBGM(engine()) ? BGMOnSprite : BGMOffSprite);
  ShowPicture(_EffectBt, SoundManager::GetIsEffect(engine()) ? EffectOnSprite : EffectOffSprite);
}

void OptionSlideBt::OnShown() {
  // The swap needs both buttons, so with either one missing nothing changes.
  if (youtubeBt == nullptr || faceBookBt == nullptr) return;
  const bool youtube = youtubeBt->activeSelf();
  // Facebook takes the state YouTube had, so exactly one is active afterwards, even if both were
  // active before.
  youtubeBt->SetActive(!youtube);
  faceBookBt->SetActive(youtube);
}

void OptionSlideBt::BGMBt() {
  SoundManager::Play(engine(), sounds::kClick);
  if (SoundManager::GetIsBGM(engine())) {
    ShowPicture(_BGMBt, BGMOffSprite);
    SoundManager::SetIsBGM(engine(), false);
    SoundManager::StopBGM(engine());
  } else {
    ShowPicture(_BGMBt, BGMOnSprite);
    // The setting is turned on before the music is requested, so the request is made with music
    // allowed.
    SoundManager::SetIsBGM(engine(), true);
    SoundManager::PlayMusic(engine(), sounds::kMenuMusic);
  }
}

void OptionSlideBt::EffectBt() {
  const bool on = !SoundManager::GetIsEffect(engine());
  ShowPicture(_EffectBt, on ? EffectOnSprite : EffectOffSprite);
  SoundManager::SetIsEffect(engine(), on);
  // Played after the new setting is stored, so the click is requested under the new state and not
  // the old one.
  SoundManager::Play(engine(), sounds::kClick);
}

void OptionSlideBt::RewardBt() {
  SoundManager::Play(engine(), sounds::kSlidePanel);
  hNetworkMessage::getInstance(engine()).JniMessageStr(MSG_REWARD,
                                                       hDataManager::getInstance(engine()).shortIdentifier());
}

}  // namespace game
