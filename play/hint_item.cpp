/*
 * Answers the hint button: it either opens the shop or spends one hint and starts two things side
 * by side, a fast scramble played by the rig and a chain of timed routines for the shine. They
 * meet in isItem, which ItemBt sets, FinishScramble clears and ItemShineAppear polls.
 * FinishScramble must therefore run once the scramble ends, or the shine stays up.
 */
#include "play/hint_item.h"

#include "bridge/h_network_message.h"
#include "core/cube_rig.h"
#include "core/shuffle_string.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "play/play_popups.h"
#include "play/play_tutorial.h"
#include "play/ui_loop_animation.h"
#include "sound/sound_manager.h"

namespace game {
namespace {

constexpr int kItemScrambleMoves = 20;  // also the pacing count: no pauses between turns
constexpr int kItemShuffleSpeed = 30;
constexpr int kAchievementUseHintItems = 7;

}  // namespace

void HintItem::ItemBt() {
  // isItem blocks a second press before the shine shows; the shine check still blocks it after
  // isItem is cleared.
  if (rig->isTurning || rig->isShuffling || Showing(ItemShineImg) || Showing(SuccessShine) || isItem ||
      tutorial->Running()) {
    return;
  }
  platform::Engine& host = engine();
  if (ProgressOf(host).iHintItem <= 0) {
    SoundManager::Play(host, sounds::kClick);
    SetShown(popups->shopObject, true);
    if (popups->screens.ShopItemTapSet) popups->screens.ShopItemTapSet();
    return;
  }
  SoundManager::Play(host, sounds::kHint);
  hNetworkMessage& bridge = hNetworkMessage::getInstance(host);
  if (CurrentGame(host).style == eGameStyle_Multi) bridge.JniMessage(MSG_ITEM, 0);
  hDataManager::getInstance(host).UseHint();

  // The scramble rebuilds the cube, so no recorded move applies to it any more.
  rig->ClearMoves();
  rig->shuffleMoveCount = kItemScrambleMoves;
  isItem = true;
  const std::string scramble = MakeShuffleString(rig->cubeMaxSize, kItemScrambleMoves, host.random());
  StartRoutine(ItemDelay());
  bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, kAchievementUseHintItems);
  rig->PlayShuffle(ParseShuffleString(scramble, ShufflePieces::FromSecond), kItemShuffleSpeed);
}

void HintItem::FinishScramble() {
  // Whatever the 20 moves did is dropped here, so the single turn starts from the home state.
  rig->RestoreHomeState();
  const bool versus = CurrentGame(engine()).style == eGameStyle_Multi;
  // A versus game takes axis 1, which becomes TurnAxis value 0, without drawing a random number.
  const int axis = versus ? 1 : engine().random().Range(1, 4);
  rig->RotateCube_MapTool(LayerTurn{static_cast<TurnAxis>(axis - 1), true, 1});
  isItem = false;
}

platform::Routine HintItem::ItemDelay() {
  co_await platform::WaitRealSeconds{1.8};
  SetShown(ItemShineImg, true);
  StartRoutine(ItemShineAppear());
}

platform::Routine HintItem::ItemShineAppear() {
  co_await platform::WaitRealSeconds{0.05};
  // While the scramble runs, each poll starts its successor and ends, so the check repeats about
  // every 0.05 seconds.
  if (isItem) {
    StartRoutine(ItemShineAppear());
    co_return;
  }
  rig->shuffleMoveCount = 0;
  StartRoutine(ItemShineDisAppear());
}

platform::Routine HintItem::ItemShineDisAppear() {
  co_await platform::WaitRealSeconds{0.5};
  if (ItemShineImg == nullptr) co_return;
  if (auto* animation = ItemShineImg->GetComponent<UiLoopAnimation>()) animation->ResetToStart();
  ItemShineImg->SetActive(false);
}

}  // namespace game
