#pragma once
// The options panel: the free-gold request and the pictures of its review,
// share, help, social and consent buttons; its music and effect switches are
// the shared SoundToggles, beside them the fullscreen switch (Switches).
// YouTube and Facebook swap at each showing.

#include <vector>

#include "ui/panel_pictures.h"
#include "ui/slide_panel.h"

namespace game {

class OptionSlideBt : public SlidePanel {
 public:
  void RewardBt();

  platform::GameObject* optionSlide = nullptr;
  platform::GameObject* youtubeBt = nullptr;
  platform::GameObject* faceBookBt = nullptr;
  platform::GameObject* GdprBt = nullptr;
  // The reward, review, share, help and social buttons with their pictures.
  std::vector<LanguagePicture> buttonPictures;

 protected:
  platform::GameObject* SlidePicture() const override { return optionSlide; }
  void OnShown() override;
  void Awake() override;
};

}  // namespace game
