/*
 * When the pause popup starts, this picks one picture set from the session's language code and
 * puts its labels on the three buttons; unknown codes fall back to set 0.
 */
#include "screens/pause_object.h"

#include "data/run_values.h"
#include "data/session.h"
#include "platform/button_picture.h"
#include "platform/engine.h"

namespace game {

int PauseLanguageIndex(int languageCode) { return languageCode == 1 || languageCode == 2 ? languageCode : 0; }

void PauseObject::Start() {
  const auto set = static_cast<std::size_t>(PauseLanguageIndex(CurrentSession(engine()).languageCode));
  platform::ShowPicture(continueBt, continueBtSprite[set]);
  platform::ShowPicture(exitBt, exitBtSprite[set]);
  platform::ShowPicture(retryBt, retryBtSprite[set]);
}

}  // namespace game
