/*
 * Passes the native layer's reports during a race on to the screen: the start to the countdown,
 * connection trouble to a note, and either side's exit to the result popup through Open. The flags
 * and names are read again whenever the bar is enabled, so they follow the current opponent.
 */
#include "versus/versus_bar.h"

#include <string>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/shown.h"
#include "text/texts.h"
#include "versus/flag_sprite.h"
#include "versus/multi_result_object.h"
#include "versus/multi_start_count.h"
#include "versus/versus_texts.h"

namespace game {

void VersusBar::OnEnable() {
  const GameInPlay& game = CurrentGame(engine());
  if (MyFlag != nullptr) MyFlag->sprite = FlagSprite(CurrentSession(engine()).nation);
  if (OppFlag != nullptr) OppFlag->sprite = FlagSprite(game.opponentNation);
  if (MyName != nullptr) MyName->SetText(VersusWord(engine(), TextKey::VersusMe));
  if (OppName != nullptr) OppName->SetText(game.opponentName);
}

void VersusBar::OppExit() {
  // The note goes first, so no count of remaining seconds stays up beside the result.
  ConnectionBack();
  Open(MultiResultObject::kOpponentLeft);
}

// This side's broker stayed away for the grace: nobody could finish the race.
void VersusBar::MyExit() {
  ConnectionBack();
  Open(MultiResultObject::kNoResult);
}

void VersusBar::RaceStart() {
  if (countdown != nullptr) countdown->RaceStart();
}

void VersusBar::ConnectionWait(bool mine, int secondsLeft) {
  if (connectionNote == nullptr) return;
  // mine picks whose connection the note speaks of; each call replaces the text, so repeated calls
  // with a falling secondsLeft count down.
  const TextKey key = mine ? TextKey::VersusConnectionWait : TextKey::VersusOpponentConnectionWait;
  connectionNote->SetText(TextWith(key, CurrentSession(engine()).languageCode, std::to_string(secondsLeft)));
  SetShown(connectionNote->gameObject(), true);
}

void VersusBar::ConnectionBack() {
  if (connectionNote != nullptr) SetShown(connectionNote->gameObject(), false);
}

void VersusBar::Open(int result) {
  // Shown before the callback, and even when no callback is set.
  SetShown(ResultObject, true);
  if (SetResultPopup) SetResultPopup(result);
}

}  // namespace game
