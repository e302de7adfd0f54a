#pragma once
// The sign-in panel: sign in or out, achievements, leaderboards and versus.
// The sign button offers signing out while signed in, and is not shown where
// the layer has no sign-in; the panel's note says where the progress is
// kept. The sign button's words follow a language change.

#include <string>
#include <vector>

#include "bridge/native_screens.h"
#include "ui/panel_pictures.h"
#include "ui/slide_panel.h"

namespace platform {
class Label;
}

namespace game {

class GoogleSlideBt : public SlidePanel, public SignInPanel {
 public:
  void SignBtCheck() override;

  platform::GameObject* googleSlide = nullptr;
  platform::GameObject* googleSignBt = nullptr;
  platform::Label* signNote = nullptr;  // what signing in does here, and whether it is done
  // The versus, achievements and leaderboards buttons with their pictures.
  std::vector<LanguagePicture> buttonPictures;
  PerLanguage _signInBtSprite;
  PerLanguage _signOutBtSprite;
  std::string gooSignInImg;
  std::string gooSignOutImg;

 protected:
  platform::GameObject* SlidePicture() const override { return googleSlide; }
  void OnShown() override { SignBtCheck(); }
  void Awake() override;
  void Update() override;

 private:
  void ChoosePictures(int language);
  int pictureLanguage_ = 0;
};

// The note under the sign button: where the player's progress is kept.
std::string SignInNote(bool canSignIn, bool signedIn, int language);

}  // namespace game
