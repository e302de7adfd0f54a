/*
 * Settles a race once, through SetResultPopup or Forfeit; they share decided_, so whichever comes
 * first shuts out the other. SetResultPopup turns the outcome code into a record, a headline, a
 * note and messages to the native layer. A rematch then needs two flags, in either order:
 * _isMeRetry from the button and _isOppRetry from the native layer; Update reloads the scene once
 * both are set. The side that asks first draws the race's row and sends it along.
 */
#include "versus/multi_result_object.h"

#include <string>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"
#include "versus/versus_texts.h"

namespace game {
namespace {

constexpr int kFirstRematchRow = 10;
constexpr platform::Vec3 kRestScale{1.0f, 1.0f, 1.0f};
constexpr platform::Vec3 kPulseScale{1.2f, 1.2f, 1.0f};

bool IsWin(int code) { return code == MultiResultObject::kWin || code == MultiResultObject::kOpponentLeft; }

// No result counts as a game played, like a draw: neither a win nor a loss.
hDataManager::VersusResult ResultOf(int code) {
  if (IsWin(code)) return hDataManager::VersusResult::kWin;
  if (code == MultiResultObject::kLoss) return hDataManager::VersusResult::kLoss;
  return hDataManager::VersusResult::kDraw;
}

TextKey Headline(int code) {
  if (IsWin(code)) return TextKey::VersusWon;
  if (code == MultiResultObject::kLoss) return TextKey::VersusLost;
  if (code == MultiResultObject::kNoResult) return TextKey::VersusNoResult;
  return TextKey::VersusDraw;
}

}  // namespace

bool MultiResultObject::IsOpen() const { return Showing(_ResultPopup_Multi); }

void MultiResultObject::SetResultPopup(int isPlayerWin) {
  // decided_ is needed beside IsOpen because Forfeit settles the race without opening the popup; a
  // result that arrives after it is dropped.
  if (IsOpen() || decided_) return;
  decided_ = true;
  SetShown(_BlackPanel, true);
  SetShown(_ContinuePopup, false);
  SetShown(_ResultPopup_stage, false);
  SetShown(_ResultPopup_Simul, false);
  SetShown(_ResultPopup_Multi, true);

  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  const GameInPlay& game = CurrentGame(engine());
  // The other device learns that this player finished first.
  if (isPlayerWin == kWin && game.style == eGameStyle_Multi) bridge.JniMessage(MSG_SUCCESS, 0);
  // Recorded before progress is read below, so the counts shown and the win totals sent with the
  // achievements include this race.
  hDataManager::getInstance(engine()).RecordVersusResult(ResultOf(isPlayerWin));
  const SavedProgress& progress = ProgressOf(engine());
  SetShown(goldImgs, IsWin(isPlayerWin));
  if (IsWin(isPlayerWin)) {
    bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, achievement_First_Multiplayer_Win);
    bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, achievement_Win_multiplayer_50_times, progress.iMultiPlayWinCount);
    bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, achievement_Win_multiplayer_100_times, progress.iMultiPlayWinCount);
  }
  if (_WinLoseTextImg != nullptr) _WinLoseTextImg->SetText(VersusWord(engine(), Headline(isPlayerWin)));
  if (_winCount != nullptr) _winCount->SetText(std::to_string(progress.iMultiPlayWinCount));
  if (_loseCount != nullptr) _loseCount->SetText(std::to_string(progress.iMultiPlayLoseCount));

  // Starts with the note hidden; of the calls below the last one wins. A connection lost in a race
  // against the AI thus ends with the connection note, not the one about rematches.
  ShowNote(std::nullopt);
  if (game.againstAI) {
    if (StopAI) StopAI();
    RetryButtonInter();
    ShowNote(TextKey::VersusNoRematchWithAi);
  } else if (bridge.isOppLeft) {
    RetryButtonInter();
  }
  if (isPlayerWin == kOpponentLeft) ShowNote(TextKey::VersusOpponentLeft);
  if (isPlayerWin == kNoResult) ShowNote(TextKey::VersusConnectionLostNoResult);
  bridge.isOppLeft = false;
}

void MultiResultObject::Forfeit() {
  if (IsOpen() || decided_) return;
  decided_ = true;
  engine().log().Info("versus", "left the race before its end: a loss");
  // The AI stops here too, since no popup follows that would stop it.
  if (StopAI) StopAI();
  hDataManager::getInstance(engine()).RecordVersusResult(hDataManager::VersusResult::kLoss);
}

void MultiResultObject::ShowNote(std::optional<TextKey> key) {
  if (_Note == nullptr) return;
  SetShown(_Note->gameObject(), key.has_value());
  if (key) _Note->SetText(VersusWord(engine(), *key));
}

void MultiResultObject::MultiRetryBt() {
  if (_isMeRetry) return;
  SoundManager::Play(engine(), sounds::kClick);
  _isMeRetry = true;
  ShowNote(TextKey::VersusWaitingForOpponent);
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  // As the second to ask, this side keeps the row that RecvOppRetry stored and sends -1, a value
  // its > 0 test would not store. As the first, it draws a row from 10 up to, but not including,
  // kVersusRowCount.
  if (_isOppRetry) {
    bridge.JniMessage(MSG_RETRY, -1);  // the opponent's number stands
    return;
  }
  GameInPlay& game = CurrentGame(engine());
  game.versusRow = engine().random().Range(kFirstRematchRow, kVersusRowCount);
  bridge.JniMessage(MSG_RETRY, game.versusRow);
}

void MultiResultObject::RecvOppRetry(int mapKind) {
  if (_isOppRetry) return;
  // A value of 0 or less leaves versusRow alone, so the row this side drew stands when the
  // opponent merely agrees.
  if (mapKind > 0) CurrentGame(engine()).versusRow = mapKind;
  _isOppRetry = true;
  if (!_isMeRetry) ShowNote(TextKey::VersusOpponentWantsRematch);
  pulsing_ = true;
  StartRoutine(Pulse());
}

void MultiResultObject::OppLeft() {
  StopPulse();
  RetryButtonInter();
  ShowNote(TextKey::VersusOpponentLeft);
}

void MultiResultObject::RetryButtonInter() {
  if (_RetryBt != nullptr) _RetryBt->SetInteractable(false);
}

void MultiResultObject::Update() {
  // Both request flags stay set after the load is asked for; reloading_ keeps later frames from
  // asking again.
  if (reloading_ || !_isMeRetry || !_isOppRetry) return;
  reloading_ = true;
  engine().LoadScene(eSCENE_INGAME);
}

platform::Routine MultiResultObject::Pulse() {
  while (pulsing_) {
    co_await platform::WaitRealSeconds{kPulseSeconds};
    // StopPulse may have run during the wait and put the button back to its rest size; without
    // this second test one more change could leave it enlarged.
    if (!pulsing_) break;
    // btSizeScale starts false, so the change at 0.2 s sets the rest size and the first growth
    // comes at 0.4 s.
    btSizeScale = !btSizeScale;
    if (_RetryBt != nullptr) _RetryBt->gameObject()->SetLocalScale(btSizeScale ? kRestScale : kPulseScale);
  }
}

void MultiResultObject::StopPulse() {
  pulsing_ = false;
  if (_RetryBt != nullptr) _RetryBt->gameObject()->SetLocalScale(kRestScale);
}

}  // namespace game
