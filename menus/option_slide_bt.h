#pragma once
// The options panel: music and effect switches, the free-gold request, and
// the review, share, help, social and consent buttons, whose handlers the
// screen that holds the panel wires. YouTube and Facebook swap at each showing.

#include <string>
#include <vector>

#include "menus/panel_pictures.h"
#include "menus/slide_panel.h"

namespace game {

class OptionSlideBt : public SlidePanel {
 public:
  void BGMBt();
  void EffectBt();
  void RewardBt();

  platform::GameObject* optionSlide = nullptr;
  platform::GameObject* youtubeBt = nullptr;
  platform::GameObject* faceBookBt = nullptr;
  platform::GameObject* GdprBt = nullptr;
  platform::GameObject* _BGMBt = nullptr;
  platform::GameObject* _EffectBt = nullptr;
  // The reward, review, share, help and social buttons with their pictures.
  std::vector<LanguagePicture> buttonPictures;
  PerLanguage onBgmSprite;
  PerLanguage offBgmSprite;
  PerLanguage onEffectSprite;
  PerLanguage offEffectSprite;
  std::string BGMOffSprite;
  std::string BGMOnSprite;
  std::string EffectOffSprite;
  std::string EffectOnSprite;

 protected:
  platform::GameObject* SlidePicture() const override { return optionSlide; }
  void OnShown() override;
  void Awake() override;
};

}  // namespace game
