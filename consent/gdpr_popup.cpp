#include "consent/gdpr_popup.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "consent/gdpr_manager.h"
#include "platform/engine.h"
#include "shell/sound_manager.h"

namespace game {

void GdprPopup::OnEnable() {
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEBANDAD, 0, 0);
  bridge.JniMessage(MSG_HIDEMIDAD, 0, 0);
  if (_firstPage != nullptr) _firstPage->SetActive(true);
  if (_secondPage != nullptr) _secondPage->SetActive(false);
}

void GdprPopup::viewSeconePage() {
  SoundManager::Play(engine(), sounds::kClick);
  if (_firstPage != nullptr) _firstPage->SetActive(false);
  if (_secondPage != nullptr) _secondPage->SetActive(true);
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

void GdprPopup::closePopup() { gameObject()->SetActive(false); }

}  // namespace game
