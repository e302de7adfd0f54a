/*
 * Keeps the sign-in panel's pictures and note in step with the session's language and sign-in
 * state. Update compares the language each frame with the one last used, and SignBtCheck rebuilds
 * the pictures when they differ, then shows the sign button and note.
 */
#include "menus/google_slide_bt.h"

#include "data/run_values.h"
#include "data/session.h"
#include "platform/button_picture.h"
#include "platform/engine.h"
#include "text/texts.h"

namespace game {

std::string SignInNote(bool canSignIn, bool signedIn, int language) {
  // Being unable to sign in comes first: signedIn is not looked at then.
  if (!canSignIn) return std::string(Text(TextKey::AccountOnThisComputer, language));
  return std::string(Text(signedIn ? TextKey::SignedInNote : TextKey::SignedOutNote, language));
}

void GoogleSlideBt::Awake() { ChoosePictures(CurrentSession(engine()).languageCode); }

void GoogleSlideBt::Update() {
  SlidePanel::Update();
  const int language = CurrentSession(engine()).languageCode;
  if (language != pictureLanguage_) SignBtCheck();
}

void GoogleSlideBt::ChoosePictures(int language) {
  // Recorded here so that Update stops asking for new pictures until the language changes again.
  pictureLanguage_ = language;
  // The first set is in the player's language, so it is made again for each one.
  _signInBtSprite = PictureSets(TextKey::SignIn, language);
  _signOutBtSprite = PictureSets(TextKey::SignOut, language);
  ShowPictures(buttonPictures, language);
  gooSignInImg = _signInBtSprite[PictureSet(language)];
  gooSignOutImg = _signOutBtSprite[PictureSet(language)];
}

void GoogleSlideBt::SignBtCheck() {
  // Showing the panel also leads here, perhaps before Update has seen a new language, so the check
  // is repeated.
  if (const int language = CurrentSession(engine()).languageCode; language != pictureLanguage_) {
    ChoosePictures(language);
  }
  const Session& session = CurrentSession(engine());
  const bool signedIn = session.signedIn;
  platform::ShowPicture(googleSignBt, signedIn ? gooSignOutImg : gooSignInImg);
  if (signNote != nullptr) {
    const int language = CurrentSession(engine()).languageCode;
    signNote->SetText(SignInNote(session.Has(NativeService::SignIn), signedIn, language));
  }
}

}  // namespace game
