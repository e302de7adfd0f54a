#pragma once
// The in-game mission label of classic play and the picture of the mission
// kind beside it; stage and versus play leave both as the scene has them.

#include <array>
#include <string>

#include "text/localized_text.h"

namespace platform {
class GameObject;
}

namespace game {

class InGameMissionText : public LocalizedText {
 public:
  InGameMissionText() { waitsForKey = true; }
  void ImgSetup();
  void TextSetup();

  platform::GameObject* _missionImg = nullptr;
  std::array<std::string, 8> _missionKind;  // sprites by mode - 1

 protected:
  void Start() override;
};

}  // namespace game
