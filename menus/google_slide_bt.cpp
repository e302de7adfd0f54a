#include "menus/google_slide_bt.h"

#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "text/texts.h"

namespace game {

std::string SignInNote(bool signedIn, const std::string& dataFolder, int language) {
  return TextWith(signedIn ? TextKey::SignedInNote : TextKey::SignedOutNote, language, dataFolder);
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
  if (signNote != nullptr) {
    const int language = hDataManager::getInstance(engine()).iLanguageCode;
    signNote->SetText(SignInNote(signedIn, engine().paths().dataDir.string(), language));
  }
}

}  // namespace game
