#include "mode_select/stage_select_bts.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "shell/sound_manager.h"
#include "shop/reward_popup.h"

namespace game {
namespace {

void Show(platform::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
template <typename T>
T* Part(platform::GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}
void SetSprite(platform::Image* image, const std::string& sprite) {
  if (image != nullptr) image->sprite = sprite;
}

}  // namespace

int StageTabForKind(int stageSelectKind) {
  return stageSelectKind >= 3 && stageSelectKind <= 8 ? stageSelectKind - 2 : 0;
}

void StageSelectBts::Awake() { CurrentGame(engine()).style = eGameStyle_Stage; }

// The wheel scrolls the list here instead of zooming.
void StageSelectBts::OnEnable() { engine().input().wheelPinches = false; }
void StageSelectBts::OnDisable() { engine().input().wheelPinches = true; }

void StageSelectBts::Start() {
  if (!SoundManager::GetIsBGM(engine())) SetSprite(_BGMBt, BGMOffSprite);
  if (!SoundManager::GetIsEffect(engine())) SetSprite(_EffectBt, EffectOffSprite);
  sizeStageListBt(StageTabForKind(hDataManager::getInstance(engine()).stageSelectKind()));
  Send(MSG_SHOWBANDAD);
}

void StageSelectBts::sizeStageListBt(int sizenum) {
  if (sizenum < 0 || sizenum >= kStageTabCount) {
    engine().log().Warning("stage select", "there is no tab " + std::to_string(sizenum) + "; the tab stays");
    return;
  }
  const auto tab = static_cast<std::size_t>(sizenum);
  for (platform::GameObject* list : sizeObjects) Show(list, false);
  Show(sizeObjects[tab], true);
  if (stageSelectedRect != nullptr && stageSelctBts[tab] != nullptr) {
    auto* frame = stageSelectedRect->GetComponent<platform::RectTransform>();
    frame->anchoredPosition = stageSelctBts[tab]->GetComponent<platform::RectTransform>()->anchoredPosition;
  }
  hDataManager::getInstance(engine()).RememberStageSelectKind(sizenum + 2);
}

void StageSelectBts::SetRewardObject(bool isSuccess, int amount) {
  if (auto* popup = Part<RewardPopup>(_RewardObject)) popup->Show(isSuccess, amount);
}

void StageSelectBts::Send(int kind, int num1) { hNetworkMessage::getInstance(engine()).JniMessage(kind, num1, 0); }

void StageSelectBts::OptionBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Show(OptionObject, true);
}

void StageSelectBts::GoldWindowBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_HIDEBANDAD);
  Send(MSG_HIDEMIDAD);
  Show(ShopObject, true);
}

void StageSelectBts::BGMBt() {
  SoundManager::Play(engine(), sounds::kClick);
  if (SoundManager::GetIsBGM(engine())) {
    SetSprite(_BGMBt, BGMOffSprite);
    SoundManager::SetIsBGM(engine(), false);
    SoundManager::StopBGM(engine());
  } else {
    SetSprite(_BGMBt, BGMOnSprite);
    SoundManager::SetIsBGM(engine(), true);
    SoundManager::PlayMusic(engine(), sounds::kMenuMusic);
  }
}

void StageSelectBts::EffectBt() {
  const bool on = !SoundManager::GetIsEffect(engine());
  SetSprite(_EffectBt, on ? EffectOnSprite : EffectOffSprite);
  SoundManager::SetIsEffect(engine(), on);
  // After the switch: heard only when effects are now on.
  SoundManager::Play(engine(), sounds::kClick);
}

void StageSelectBts::RewardBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_REWARD);
}

void StageSelectBts::YoutubeBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_YOUTUBE_LINK);
}

void StageSelectBts::FacebookBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_FACEBOOK_LINK);
}

void StageSelectBts::ReviewBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_REVIEW);
}

void StageSelectBts::ShareBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_SHARE_LINK);
}

void StageSelectBts::Helpbt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_HELP_LINK, CurrentSession(engine()).languageCode);
}

void StageSelectBts::GdprBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Show(GdprPopup, true);
}

void StageSelectBts::BackBt() {
  SoundManager::Play(engine(), sounds::kClick);
  engine().LoadScene(eSCENE_MAIN);
}

}  // namespace game
