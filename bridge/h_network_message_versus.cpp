// Versus play: leaving the race; inbound, the opponent's country, matchmaking,
// the exits of either side and the rematch request.

#include <optional>

#include "bridge/h_network_message.h"
#include "bridge/native_screens.h"
#include "bridge/player_notice.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/text_values.h"
#include "platform/engine.h"

namespace game {
namespace {

// A result screen can exist in the scene without being open; both that case and no screen at all
// give null, so callers need one test.
VersusResultScreen* OpenVersusResult(platform::Engine& engine) {
  auto* result = engine.FindObjectOfType<VersusResultScreen>();
  return result != nullptr && result->IsOpen() ? result : nullptr;
}

}  // namespace

void hNetworkMessage::OppNation(const std::string& data) {
  // Two characters are the least that substr(2) below accepts without throwing; "0|" passes and
  // gives an empty country.
  if (data.size() < 2) return Refuse("OppNation", data);
  GameInPlay& game = CurrentGame(engine());
  // Any other first character leaves playsFirst unchanged, while the country is still stored.
  if (data[0] == '0') game.playsFirst = true;
  if (data[0] == '1') game.playsFirst = false;
  game.opponentNation = data.substr(2);
  game.opponentNationKnown = true;
}

void hNetworkMessage::MultiWatingShow(const std::string&) {
  if (auto* wait = engine().FindObjectOfType<MatchmakingWaitScreen>()) wait->PopupOn();
}

void hNetworkMessage::MultiPlayStart(const std::string&) {
  if (auto* wait = engine().FindObjectOfType<MatchmakingWaitScreen>()) wait->MatchingSuccess();
}

void hNetworkMessage::NativeMatchingFail(const std::string&) {
  if (auto* wait = engine().FindObjectOfType<MatchmakingWaitScreen>()) wait->MatchingFail();
}

void hNetworkMessage::MatchingFailAIStart(const std::string& reason) {
  // Holds the engine rather than the bridge, because it may run later, from the notice. The row is
  // drawn before AIMatching is called, so the wait screen can rely on it.
  const auto raceTheComputer = [&engine = engine()] {
    CurrentGame(engine).versusRow = engine.random().Range(0, kVersusRowCount);
    if (auto* wait = engine.FindObjectOfType<MatchmakingWaitScreen>()) wait->AIMatching();
  };
  // The race waits until the player has read why it is the computer.
  if (reason == native_methods::kNewerVersionOut) {
    return ShowNoticeThen(engine(), TextKey::UpdateToRacePlayers, TextKey::NotAvailable, raceTheComputer);
  }
  // An unknown reason is only logged; the race against the computer starts all the same.
  if (!reason.empty()) Refuse("MatchingFailAIStart's reason", reason);
  raceTheComputer();
}

void hNetworkMessage::LeaveVersus() {
  const GameInPlay& game = CurrentGame(engine());
  // Goes out as "506|0|0".
  if (game.style == eGameStyle_Multi && !game.againstAI) JniMessage(MSG_EXIT, 0);
}

void hNetworkMessage::NativeOppExit(const std::string&) {
  // Set before any screen is called, and also when none is present, so later readers still learn
  // that the match is over.
  isOppLeft = true;
  // An open result takes precedence; the play screen hears of the exit only while no result is
  // open.
  if (VersusResultScreen* result = OpenVersusResult(engine())) {
    result->OppLeft();
  } else if (auto* play = engine().FindObjectOfType<VersusPlayScreen>()) {
    play->OppExit();
  }
}

void hNetworkMessage::NativeMeExit(const std::string&) {
  // Outside versus the message must not touch isOppLeft or the screens.
  if (CurrentGame(engine()).style != eGameStyle_Multi) return;
  // Shares the flag with the opponent's exit, since either one ends the match.
  isOppLeft = true;
  if (auto* play = engine().FindObjectOfType<VersusPlayScreen>()) play->MyExit();
  // Asked after the own-exit step, which is what opens the result.
  if (VersusResultScreen* result = OpenVersusResult(engine())) result->RetryButtonInter();
}

void hNetworkMessage::MultiRaceStart(const std::string&) {
  if (auto* play = engine().FindObjectOfType<VersusPlayScreen>()) play->RaceStart();
}

void hNetworkMessage::NativeConnectionWait(const std::string& data) {
  // "0|9" or "1|9": who, then the seconds left.
  const bool mine = data.starts_with("0|");
  // "0|9" gives 9, while "0|" and an unreadable number give -1, which the next line refuses. The
  // length test also keeps substr within the text.
  const int seconds = data.size() > 2 ? ParseInt(data.substr(2)).value_or(-1) : -1;
  if ((!mine && !data.starts_with("1|")) || seconds < 0) return Refuse("NativeConnectionWait", data);
  if (auto* play = engine().FindObjectOfType<VersusPlayScreen>()) play->ConnectionWait(mine, seconds);
}

void hNetworkMessage::NativeConnectionBack(const std::string&) {
  if (auto* play = engine().FindObjectOfType<VersusPlayScreen>()) play->ConnectionBack();
}

void hNetworkMessage::RecvMultiRematch(const std::string& mapKind) {
  const std::optional<int> row = ParseInt(mapKind);
  // Rows past the versus table would be stored as the next game's row.
  if (!row || *row >= kVersusRowCount) return Refuse("RecvMultiRematch", mapKind);
  // Reaches the result screen even while it is not open, unlike the exit handlers, which go
  // through OpenVersusResult.
  if (auto* result = engine().FindObjectOfType<VersusResultScreen>()) result->RecvOppRetry(*row);
}

}  // namespace game
