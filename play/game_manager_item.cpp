// The hint item: a fast scramble that ends one quarter turn from solved, and
// the shine shown over it.

#include "bridge/h_network_message.h"
#include "core/game_manager.h"
#include "core/shuffle_string.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "play/shown.h"
#include "play/ui_loop_animation.h"
#include "shell/sound_manager.h"

namespace game {
namespace {

constexpr int kItemScrambleMoves = 20;  // also the pacing count: no pauses between turns
constexpr int kAchievementUseHintItems = 7;

}  // namespace

void GameManager::ItemBt() {
  // `isItem` stays set while a hint is running, so a second tap cannot spend another item.
  if (isTurnning || isShuffling || Showing(ItemShineImg) || Showing(SuccessShine) || isItem || tutorialStep != 0) {
    return;
  }
  platform::Engine& host = engine();
  hDataManager& store = Store();
  // With none left, the shop opens and the method returns before anything is spent or the cube is
  // touched.
  if (store.iHintItem <= 0) {
    SoundManager::Play(host, sounds::kClick);
    if (shopObject != nullptr) shopObject->SetActive(true);
    if (screens.ShopItemTapSet) screens.ShopItemTapSet();
    return;
  }
  SoundManager::Play(host, sounds::kHint);
  hNetworkMessage& bridge = hNetworkMessage::getInstance(host);
  if (store.gameStyle == eGameStyle_Multi) bridge.JniMessage(MSG_ITEM, 0);
  --store.iHintItem;
  // Saved before the scramble starts, so closing the app midway does not give the item back.
  store.SaveData();

  shuffleMoveCount = kItemScrambleMoves;
  isItem = true;
  // The old moves go first so that the parse below yields just the new scramble.
  shuffleData.clear();
  shuffleList.clear();
  MakeshuffleCount(cubeMaxSize, kItemScrambleMoves);
  StartRoutine(ItemDelay());
  shuffleList = ParseShuffleString(shuffleData, ShufflePieces::FromSecond);
  bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, kAchievementUseHintItems);
  if (!shuffleList.empty()) StartRoutine(MakeshuffleCube(0, 30));
}

platform::Routine GameManager::ItemDelay() {
  co_await platform::WaitRealSeconds{1.8};
  if (ItemShineImg != nullptr) ItemShineImg->SetActive(true);
  StartRoutine(ItemShineAppear());
}

// Polls by starting a fresh copy of itself every 0.05 seconds until `isItem` drops, then resets
// the pacing count and hides the shine.
platform::Routine GameManager::ItemShineAppear() {
  co_await platform::WaitRealSeconds{0.05};
  if (isItem) {
    StartRoutine(ItemShineAppear());
    co_return;
  }
  shuffleMoveCount = 0;
  StartRoutine(ItemShineDisAppear());
}

platform::Routine GameManager::ItemShineDisAppear() {
  co_await platform::WaitRealSeconds{0.5};
  if (ItemShineImg == nullptr) co_return;
  // Rewound before hiding, so the next hint's shine begins at its first frame.
  if (auto* animation = ItemShineImg->GetComponent<UiLoopAnimation>()) animation->ResetToStart();
  ItemShineImg->SetActive(false);
}

}  // namespace game
