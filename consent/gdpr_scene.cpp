/*
 * Holds the player on the consent popup until a choice is made. Start goes straight onward when
 * isGdprPopOn is off; otherwise agreeing records the choice and loads the next scene, and the
 * other ways out quit.
 */
#include "consent/gdpr_scene.h"

#include "consent/gdpr_manager.h"
#include "consent/start_up_routing.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"

namespace game {

void GdprScene::Start() {
  SetShown(_closeBt, true);
  if (GdprManager::Instance(engine()).isGdprPopOn) {
    SetShown(_gdprPopup, true);
  } else {
    engine().LoadScene(OnwardScene(engine(), crossPromotionDue));
  }
}

void GdprScene::Update() {
  // Not shown again once the back key has quit.
  if (engine().quitRequested()) return;
  // Checked each frame, so a popup that closed itself comes back while consent is still due.
  if (_gdprPopup != nullptr && GdprManager::Instance(engine()).isGdprPopOn) _gdprPopup->SetActive(true);
}

void GdprScene::QuitWithoutChoosing() {
  if (_gdprPopup != nullptr) _gdprPopup->SetActive(false);
  engine().Quit();
}

void GdprScene::setAgree() {
  SoundManager::Play(engine(), sounds::kClick);
  GdprManager& gdpr = GdprManager::Instance(engine());
  gdpr.setAgree();
  // Cleared so that Update no longer brings the popup back.
  gdpr.isGdprPopOn = false;
  engine().LoadScene(OnwardScene(engine(), crossPromotionDue));
}

void GdprScene::setDisagree() {
  SoundManager::Play(engine(), sounds::kClick);
  engine().Quit();
}

void GdprScene::viewDetail() {
  SoundManager::Play(engine(), sounds::kClick);
  GdprManager::Instance(engine()).goDetailView();
}

}  // namespace game
