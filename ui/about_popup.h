#pragma once
// The About popup of the options panel: the game's title, the version the
// native layer reported and the store's short device identifier. Both are
// written each time it shows, since the native layer may tell them after the
// screen starts; without an identifier its line stays hidden.

#include "platform/component.h"

namespace game {

class LocalizedText;

class AboutPopup : public platform::Component {
 public:
  void Open();
  void Close();

  LocalizedText* version = nullptr;  // "Version {0}"
  LocalizedText* device = nullptr;   // "Device {0}"

 protected:
  void OnEnable() override;
};

}  // namespace game
