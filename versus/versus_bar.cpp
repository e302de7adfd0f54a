#include "versus/versus_bar.h"

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/shown.h"
#include "versus/flag_sprite.h"
#include "versus/versus_texts.h"

namespace game {

void VersusBar::OnEnable() {
  const GameInPlay& game = CurrentGame(engine());
  if (MyFlag != nullptr) MyFlag->sprite = FlagSprite(CurrentSession(engine()).nation);
  if (OppFlag != nullptr) OppFlag->sprite = FlagSprite(game.opponentNation);
  if (MyName != nullptr) MyName->SetText(VersusWord(engine(), TextKey::VersusMe));
  if (OppName != nullptr) OppName->SetText(game.opponentName);
}

void VersusBar::OppExit() { Open(0); }

void VersusBar::MyExit() { Open(1); }

void VersusBar::Open(int result) {
  SetShown(ResultObject, true);
  if (SetResultPopup) SetResultPopup(result);
}

}  // namespace game
