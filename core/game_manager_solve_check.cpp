// Solve and mission checks: which sticker kinds face one way, and the
// consequences of a solve.

#include "core/game_manager.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "shell/sound_manager.h"

namespace game {

// Feeds the facing of each visible sticker to KindCompletion, which reports the kinds that are
// complete. Child slot and kind share a number. Hidden stickers inside the cube are left out, as
// they would spoil the comparison.
KindSet GameManager::CompleteKinds() const {
  KindCompletion completion;
  if (CubeBlock == nullptr) return completion.complete();
  for (const platform::GameObject* cubie : CubeBlock->children()) {
    for (int kind = 1; kind <= kStickerKinds; ++kind) {
      const platform::GameObject* sticker = cubie->GetChild(kind);
      if (sticker != nullptr && sticker->activeSelf()) completion.Add(kind, sticker->forward());
    }
  }
  return completion.complete();
}

bool GameManager::Mission_One_SuccessCheck() { return CompleteKinds() == kAllKinds; }

bool GameManager::OtherMissionSuccessCheck() { return OtherMissionMet(Store().gameStyle, CompleteKinds()); }

// Side effects happen only on a solve, and not while shuffling or while the hint item is pending,
// when a solved cube is not the player's doing. Clearing moveList means a solved cube cannot be
// undone, and isSound affects nothing but the sound.
bool GameManager::SuccessCheck(bool isSound) {
  if (isShuffling || isItem) return false;
  hDataManager& store = Store();
  const int style = store.gameStyle;
  // These styles need every sticker kind complete; the others go by their own mission rule.
  const bool wholeCube = style == eGameStyle_Stage || style == eGameStyle_Simul_1 || style == eGameStyle_Multi;
  if (!(wholeCube ? Mission_One_SuccessCheck() : OtherMissionSuccessCheck())) return false;

  if (isSound) SoundManager::Play(engine(), sounds::kSolved);
  moveList.clear();
  if (hooks.stopTimer) hooks.stopTimer();
  if (SuccessShine != nullptr) SuccessShine->SetActive(true);
  if (store.bIsAI && hooks.stopOpponentAi) hooks.stopOpponentAi();
  if (style == eGameStyle_Multi && hooks.endVersusProgress) hooks.endVersusProgress();
  return true;
}

}  // namespace game
