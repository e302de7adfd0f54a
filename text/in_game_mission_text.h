#pragma once
// The in-game mission label of classic play and the picture of the mission
// kind beside it; stage and versus play leave both as the scene has them.

#include "text/localized_text.h"

namespace game {

class MissionPicture;

class InGameMissionText : public LocalizedText {
 public:
  InGameMissionText() { waitsForKey = true; }
  void ImgSetup();
  void TextSetup();

  MissionPicture* _missionImg = nullptr;

 protected:
  void Start() override;
};

}  // namespace game
