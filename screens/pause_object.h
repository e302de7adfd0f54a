#pragma once
// The pause popup's buttons: their labels in the player's language (Korean
// and Japanese have their own, every other language shares the first set).
// Its music and sound-effect switches are the shared SoundToggles.

#include <array>
#include <string>

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

// The pause popup's picture set for a language code: 1 and 2 their own, others 0.
int PauseLanguageIndex(int languageCode);

class PauseObject : public platform::Component {
 public:
  static constexpr std::size_t kLanguageSets = 3;
  using PerLanguage = std::array<std::string, kLanguageSets>;

  platform::GameObject* continueBt = nullptr;
  platform::GameObject* exitBt = nullptr;
  platform::GameObject* retryBt = nullptr;
  // The three text buttons' labels, by picture set.
  PerLanguage continueBtSprite;
  PerLanguage exitBtSprite;
  PerLanguage retryBtSprite;

 protected:
  void Start() override;
};

}  // namespace game
