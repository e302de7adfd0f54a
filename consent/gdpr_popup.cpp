/*
 * Drives the two-page consent popup. Enabling it sends two native messages and goes back to the
 * first page; the buttons then pass the choice to GdprManager. Agreeing closes the popup, while
 * disagreeing quits the game.
 */
#include "consent/gdpr_popup.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "consent/gdpr_manager.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"

namespace game {

void GdprPopup::OnEnable() {
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEBANDAD, 0, 0);
  bridge.JniMessage(MSG_HIDEMIDAD, 0, 0);
  SetShown(_firstPage, true);
  SetShown(_secondPage, false);
}

void GdprPopup::viewSeconePage() {
  SoundManager::Play(engine(), sounds::kClick);
  SetShown(_firstPage, false);
  SetShown(_secondPage, true);
}

void GdprPopup::setAgree() {
  SoundManager::Play(engine(), sounds::kClick);
  GdprManager::Instance(engine()).setAgree();
  closePopup();
}

void GdprPopup::setDisagree() {
  SoundManager::Play(engine(), sounds::kClick);
  GdprManager::Instance(engine()).setDisAgree();
  engine().Quit();
}

void GdprPopup::viewDetail() {
  SoundManager::Play(engine(), sounds::kClick);
  GdprManager::Instance(engine()).goDetailView();
}

// Deactivates the object instead of destroying it, so showing it again runs OnEnable and starts
// from page one.
void GdprPopup::closePopup() { gameObject()->SetActive(false); }

}  // namespace game
