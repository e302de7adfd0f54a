/*
 * Lets the player pick a cube size and mission and passes the choice to StartMission. ClassicPopup
 * has two pages, sizes and then missions, and switches between them by showing one and hiding the
 * other. The 3x3x3 popup needs no size page and starts its missions directly. Both share the
 * helpers that fill mission labels and open the skin shop.
 */
#include "mode_select/classic_popup.h"

#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "data/session.h"
#include "mode_select/mission_start.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"
#include "text/localized_text.h"
#include "text/texts.h"

namespace game {
namespace {

// Tab and size are different numbers: tab 1 is size 4 and tab 5 is size 8.
constexpr std::array<int, kClassicSizeTabs> kTabSizes{2, 4, 5, 6, 7, 8};

// In the player's language (English for an unknown code); a label with a text
// component keeps following the language from then on.
void FillMissionLabels(platform::Engine& engine, const MissionLabels& labels) {
  const int language = CurrentSession(engine).languageCode;
  for (int mission = 0; mission < kMissionCount; ++mission) {
    platform::Label* label = labels[static_cast<std::size_t>(mission)];
    if (label == nullptr) continue;
    // Missions count from 1 in the text table and from 0 in the label array. The result is
    // dereferenced unchecked, so every mission up to kMissionCount needs a key.
    const TextKey key = *MissionTextKey(mission + 1);
    if (auto* text = label->gameObject()->GetComponent<LocalizedText>()) {
      text->SetKey(key);
    } else {
      label->SetText(std::string(Text(key, language)));
    }
  }
}

void OpenShop(platform::Engine& engine, const std::function<void()>& open) {
  if (!open) {
    engine.log().Warning("classic select", "this screen has no skin shop; the popup stays");
    return;
  }
  open();
}

}  // namespace

int ClassicTabSize(int tab) {
  // A tab outside the range gives size 0.
  return tab >= 0 && tab < kClassicSizeTabs ? kTabSizes[static_cast<std::size_t>(tab)] : 0;
}

void ClassicPopup::OnEnable() {
  // Each opening begins at the sizes, whichever page was showing when the popup was closed.
  SetShown(_cubeTypePopup, true);
  SetShown(_missionTypePopup, false);
}

void ClassicPopup::Start() {
  for (const MissionLabels& labels : _missionTexts) FillMissionLabels(engine(), labels);
}

void ClassicPopup::CubeTypeBtClick(int size) {
  SetShown(_cubeTypePopup, false);
  SetShown(_missionTypePopup, true);
  SetCubeSizeTap(size);
}

void ClassicPopup::SetCubeSizeTap(int size) {
  // The number is a tab, not a cube size, and is checked before it indexes the page and sprite
  // arrays.
  if (size < 0 || size >= kClassicSizeTabs) {
    engine().log().Warning("classic select", "there is no size tab " + std::to_string(size));
    return;
  }
  const auto tab = static_cast<std::size_t>(size);
  for (platform::GameObject* page : cubeTapObj) SetShown(page, false);
  SetShown(cubeTapObj[tab], true);
  // Unchanged, it is not saved again: each save moves the kept copies on.
  if (ProgressOf(engine()).mainOtherCubeKind != size) hDataManager::getInstance(engine()).ChooseMainCube(size);
  if (cubeSizeName != nullptr) cubeSizeName->sprite = SizeNameSprite[tab];
  if (cubeSizeImg != nullptr) cubeSizeImg->sprite = SizeCubeSprite[tab];
  if (_checkRect != nullptr) {
    // The marker moves 104 units per tab around the centre: tab 0 is at -260, tab 2 at -52 and tab
    // 5 at 260.
    _checkRect->GetComponent<platform::RectTransform>()->anchoredPosition =
        platform::Vec2{static_cast<float>(size) * 104.0f - 260.0f, -1.0f};
  }
}

void ClassicPopup::CubeSkinClick() { OpenShop(engine(), OpenSkinShop); }

void ClassicPopup::ModeStartBt(int tab, int kind) {
  SoundManager::Play(engine(), sounds::kClick);
  // The tab is turned into a size first, so tab 3 starts a mission on size 6.
  StartMission(engine(), ClassicTabSize(tab), kind);
}

void ClassicPopup::CloseBt() {
  // The page showing decides the level: on the sizes, or without a size page, the whole popup
  // closes; otherwise it goes back to the sizes.
  if (_cubeTypePopup == nullptr || _cubeTypePopup->activeSelf()) {
    gameObject()->SetActive(false);
    return;
  }
  SetShown(_missionTypePopup, false);
  SetShown(_cubeTypePopup, true);
}

void ThreeSizeCubeObject::Start() { FillMissionLabels(engine(), _missionTexts); }

void ThreeSizeCubeObject::MissionStartBtClick(int kind) { StartMission(engine(), 3, kind); }

void ThreeSizeCubeObject::CubeSkinShopBtClick() { OpenShop(engine(), OpenSkinShop); }

void SimulationBt::SimulationbtClick() {
  SoundManager::Play(engine(), sounds::kClick);
  if (SimulationObj != nullptr) SimulationObj->gameObject()->SetActive(true);
}

void SimulationBt::SimulationClose() {
  SoundManager::Play(engine(), sounds::kClick);
  // Goes through CloseBt, so from the mission page one tap returns to the sizes and a second
  // closes the popup.
  if (SimulationObj != nullptr) SimulationObj->CloseBt();
}

}  // namespace game
