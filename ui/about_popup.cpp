/*
 * Opening and closing only click and switch the object on or off; the texts are filled in as it
 * becomes enabled.
 */
#include "ui/about_popup.h"

#include <string>

#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"
#include "text/localized_text.h"

namespace game {

void AboutPopup::Open() {
  SoundManager::Play(engine(), sounds::kClick);
  gameObject()->SetActive(true);
}

void AboutPopup::Close() {
  SoundManager::Play(engine(), sounds::kClick);
  gameObject()->SetActive(false);
}

void AboutPopup::OnEnable() {
  // Written before the device check, so a popup with no device label still shows its version.
  if (version != nullptr) version->SetValue(CurrentSession(engine()).versionCode);
  if (device == nullptr) return;
  const std::string& identifier = hDataManager::getInstance(engine()).shortIdentifier();
  if (identifier.empty()) engine().log().Info("about", "no device identifier yet; its line stays hidden");
  platform::SetShown(device->gameObject(), !identifier.empty());
  device->SetValue(identifier);
}

}  // namespace game
