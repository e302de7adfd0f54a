/*
 * Runs the stage select screen: it marks the game in play as stage play, opens the tab remembered
 * from last time and turns button clicks into popups, scene changes or messages to the native
 * layer. ShowSizeTab is the one place here that switches lists, and it stores its choice for the
 * next visit.
 */
#include "mode_select/stage_select_bts.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"
#include "ui/reward_popup.h"

namespace game {
namespace {

// Null for a missing object as well as for a missing component.
template <typename T>
T* Part(platform::GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}
}  // namespace

int StageTabForKind(int stageSelectKind) {
  // Kinds 3 to 8 are tabs 1 to 6; 2 and anything unknown fall back to tab 0.
  return stageSelectKind >= 3 && stageSelectKind <= 8 ? stageSelectKind - 2 : 0;
}

void StageSelectBts::Awake() { CurrentGame(engine()).style = eGameStyle_Stage; }

// The wheel scrolls the list here instead of zooming.
void StageSelectBts::OnEnable() { engine().input().wheelPinches = false; }
// The flag belongs to the engine's input, not to this screen, so it has to be put back on leaving
// or the wheel would stop zooming elsewhere.
void StageSelectBts::OnDisable() { engine().input().wheelPinches = true; }

void StageSelectBts::Start() {
  ShowSizeTab(StageTabForKind(hDataManager::getInstance(engine()).stageSelectKind()));
  Send(MSG_SHOWBANDAD);
}

void StageSelectBts::ShowSizeTab(int sizenum) {
  // Checked before any list is hidden, so a wrong number cannot leave the screen empty.
  if (sizenum < 0 || sizenum >= kStageTabCount) {
    engine().log().Warning("stage select", "there is no tab " + std::to_string(sizenum) + "; the tab stays");
    return;
  }
  const auto tab = static_cast<std::size_t>(sizenum);
  for (platform::GameObject* list : sizeObjects) platform::SetShown(list, false);
  platform::SetShown(sizeObjects[tab], true);
  if (stageSelectedRect != nullptr && sizeTabs[tab] != nullptr) {
    auto* frame = stageSelectedRect->GetComponent<platform::RectTransform>();
    frame->anchoredPosition = sizeTabs[tab]->GetComponent<platform::RectTransform>()->anchoredPosition;
  }
  // The inverse of StageTabForKind: tab 3 is remembered as 5, which opens tab 3 again.
  hDataManager::getInstance(engine()).RememberStageSelectKind(sizenum + 2);
}

void StageSelectBts::SetRewardObject(bool isSuccess, int amount) {
  // Without a popup the result is dropped silently.
  if (auto* popup = Part<RewardPopup>(_RewardObject)) popup->Show(isSuccess, amount);
}

void StageSelectBts::Send(int kind, int num1) { hNetworkMessage::getInstance(engine()).JniMessage(kind, num1, 0); }

void StageSelectBts::OptionBt() {
  SoundManager::Play(engine(), sounds::kClick);
  platform::SetShown(OptionObject, true);
}

void StageSelectBts::GoldWindowBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_HIDEBANDAD);
  Send(MSG_HIDEMIDAD);
  platform::SetShown(ShopObject, true);
}

void StageSelectBts::RewardBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_REWARD);
}

void StageSelectBts::GdprBt() {
  SoundManager::Play(engine(), sounds::kClick);
  platform::SetShown(GdprPopup, true);
}

void StageSelectBts::BackBt() {
  SoundManager::Play(engine(), sounds::kClick);
  engine().LoadScene(eSCENE_MAIN);
}

}  // namespace game
