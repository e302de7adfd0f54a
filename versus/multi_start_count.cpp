/*
 * Decides when the countdown may run, then counts it down in a routine. Start either reports ready
 * and leaves it to a later RaceStart call, or, with no human opponent, calls RaceStart itself.
 */
#include "versus/multi_start_count.h"

#include <string>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/shown.h"
#include "text/text_key.h"
#include "versus/versus_texts.h"

namespace game {

void MultiStartCount::Start() {
  if (CountNumber != nullptr) CountNumber->SetText(std::to_string(currentNum));
  const GameInPlay& game = CurrentGame(engine());
  if (game.style == eGameStyle_Multi && !game.againstAI) {
    ShowWaiting(true);
    hNetworkMessage::getInstance(engine()).JniMessage(MSG_MULTIREADY, 0);
    return;
  }
  RaceStart();
}

void MultiStartCount::RaceStart() {
  // A repeated call would start a second Count on the same currentNum, and the numbers would drop
  // twice as fast.
  if (started_) return;
  started_ = true;
  ShowWaiting(false);
  // Called as the first number shows, not when the count ends.
  if (onCountdown) onCountdown();
  StartRoutine(Count());
}

void MultiStartCount::ShowWaiting(bool waiting) {
  waiting_ = waiting;
  if (CountNumber != nullptr) SetShown(CountNumber->gameObject(), !waiting);
  if (WaitText == nullptr) return;
  SetShown(WaitText->gameObject(), waiting);
  if (waiting) WaitText->SetText(VersusWord(engine(), TextKey::VersusWaitingForOpponent));
}

platform::Routine MultiStartCount::Count() {
  while (true) {
    co_await platform::WaitRealSeconds{kSecondsPerNumber};
    // Tested after the wait, so 1 also stays for its full second: 3 gives way at 1 s, 2 at 2 s,
    // and the object hides at 3 s.
    if (currentNum < 2) break;
    --currentNum;
    if (CountNumber != nullptr) CountNumber->SetText(std::to_string(currentNum));
  }
  engine().log().Info("versus", "the countdown is over: the race starts");
  gameObject()->SetActive(false);
}

}  // namespace game
