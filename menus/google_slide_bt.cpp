#include "menus/google_slide_bt.h"

#include "data/h_data_manager.h"
#include "platform/engine.h"

namespace game {

std::string SignInNote(bool signedIn, const std::string& dataFolder) {
  const std::string where =
      "Signing in keeps a copy of your progress in a cloud folder: the folder named by "
      "\"cloudFolder\" in " +
      dataFolder + "/native.json.";
  return signedIn ? "Signed in. " + where + " Sign out to stop copying."
                  : "Not signed in. " + where + " Set it to an absolute folder, then sign in.";
}

void GoogleSlideBt::Awake() {
  const int language = hDataManager::getInstance(engine()).iLanguageCode;
  ShowPictures(buttonPictures, language);
  gooSignInImg = _signInBtSprite[PictureSet(language)];
  gooSignOutImg = _signOutBtSprite[PictureSet(language)];
}

void GoogleSlideBt::SignBtCheck() {
  const bool signedIn = hDataManager::getInstance(engine()).bIsGoogleSign;
  ShowPicture(googleSignBt, signedIn ? gooSignOutImg : gooSignInImg);
  if (signNote != nullptr) signNote->SetText(SignInNote(signedIn, engine().paths().dataDir.string()));
}

}  // namespace game
