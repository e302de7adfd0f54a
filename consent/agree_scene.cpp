/*
 * Lets two tick boxes gate the way out of the agreement scene. Each press flips a box and starts a
 * delayed check, which saves the agreement and loads the next scene if both are ticked.
 */
#include "consent/agree_scene.h"

#include "consent/gdpr_manager.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"

namespace game {

void AgreeScene::Start() {
  SetShown(_imgAgreeUse, _agreeUse);
  SetShown(_imgAgreeInfo, _agreeInfo);
}

void AgreeScene::agreeUse() { Flip(_agreeUse, _imgAgreeUse); }

void AgreeScene::agreeInfo() { Flip(_agreeInfo, _imgAgreeInfo); }

void AgreeScene::Flip(bool& box, platform::GameObject* tick) {
  SoundManager::Play(engine(), sounds::kClick);
  box = !box;
  SetShown(tick, box);
  // Drops the check an earlier press started, so the wait counts from the latest press.
  StopAllRoutines();
  StartRoutine(GoOnWhenBothTicked());
}

platform::Routine AgreeScene::GoOnWhenBothTicked() {
  co_await platform::WaitSeconds{kWaitSeconds};
  if (!_agreeUse || !_agreeInfo) co_return;
  hDataManager::getInstance(engine()).AgreeToTerms();
  // The answer is dropped: from here the way leads only to the consent scene or the main menu.
  if (crossPromotionDue) {
    crossPromotionDue();
  } else {
    engine().log().Warning("routing", "no cross-promotion check wired; its first call is not spent");
  }
  engine().LoadScene(GdprManager::Instance(engine()).isGdprPopOn ? eSCENE_GDPR : eSCENE_MAIN);
}

void AgreeScene::QuitUnlessAgreed() {
  if (!(_agreeUse && _agreeInfo)) engine().Quit();
}

}  // namespace game
