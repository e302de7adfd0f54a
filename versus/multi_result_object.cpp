/*
 * Shows the outcome of a versus race, books it in the saved counters and arranges a rematch.
 * SetResultPopup does the booking once per opening and disables the retry button when no rematch
 * is possible. After that MultiRetryBt notes the player's wish and RecvOppRetry the opponent's, in
 * either order, and Update reloads the game scene once both are set. The row of the next race
 * travels in the retry messages, so that both devices can play the same one.
 */
#include "versus/multi_result_object.h"

#include <string>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "play/shown.h"
#include "shell/sound_manager.h"
#include "versus/versus_texts.h"

namespace game {
namespace {

constexpr int kFirstRematchRow = 10;
constexpr platform::Vec3 kRestScale{1.0f, 1.0f, 1.0f};
constexpr platform::Vec3 kPulseScale{1.2f, 1.2f, 1.0f};

TextKey Headline(int code) {
  if (code == MultiResultObject::kWin) return TextKey::VersusWon;
  if (code == MultiResultObject::kLoss) return TextKey::VersusLost;
  return TextKey::VersusDraw;
}

}  // namespace

bool MultiResultObject::IsOpen() const { return Showing(_ResultPopup_Multi); }

void MultiResultObject::SetResultPopup(int isPlayerWin) {
  // Several sources can report a result for one race; only the first counts, or gold and wins
  // would be booked twice.
  if (IsOpen()) return;
  SetShown(_BlackPanel, true);
  SetShown(_ContinuePopup, false);
  SetShown(_ResultPopup_stage, false);
  SetShown(_ResultPopup_Simul, false);
  SetShown(_ResultPopup_Multi, true);

  hDataManager& store = hDataManager::getInstance(engine());
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  ++store.iMultiPlayCount;
  if (isPlayerWin == kWin) {
    // The other device learns that this player finished first.
    if (store.gameStyle == eGameStyle_Multi) bridge.JniMessage(MSG_SUCCESS, 0);
    ++store.iGold;
    ++store.iMultiPlayWinCount;
    SetShown(goldImgs, true);
    bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, achievement_First_Multiplayer_Win);
    // The count already includes this win, as it was raised above.
    bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, achievement_Win_multiplayer_50_times, store.iMultiPlayWinCount);
    bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, achievement_Win_multiplayer_100_times, store.iMultiPlayWinCount);
  } else {
    // A draw raises neither the win nor the loss count, though it does count as a game played.
    if (isPlayerWin == kLoss) ++store.iMultiPlayLoseCount;
    SetShown(goldImgs, false);
  }
  if (_WinLoseTextImg != nullptr) _WinLoseTextImg->SetText(VersusWord(engine(), Headline(isPlayerWin)));
  if (_winCount != nullptr) _winCount->SetText(std::to_string(store.iMultiPlayWinCount));
  if (_loseCount != nullptr) _loseCount->SetText(std::to_string(store.iMultiPlayLoseCount));
  store.SaveData();

  // Against the AI, or when the opponent has already gone, nobody could answer a rematch, so the
  // button is disabled.
  if (store.bIsAI) {
    if (StopAI) StopAI();
    RetryButtonInter();
  } else if (bridge.isOppLeft) {
    RetryButtonInter();
  }
  // Cleared only after it has been read, so that one departure does not disable the button in the
  // next race.
  bridge.isOppLeft = false;
}

void MultiResultObject::MultiRetryBt() {
  if (_isMeRetry) return;
  SoundManager::Play(engine(), sounds::kClick);
  _isMeRetry = true;
  hDataManager& store = hDataManager::getInstance(engine());
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  // If the opponent asked first, its row is already stored. The -1 only signals agreement, since
  // RecvOppRetry takes over a row only when it is above 0.
  if (_isOppRetry) {
    bridge.JniMessage(MSG_RETRY, -1);  // the opponent's number stands
    return;
  }
  store.iMultiDataKind = engine().random().Range(kFirstRematchRow, kVersusRowCount);
  bridge.JniMessage(MSG_RETRY, store.iMultiDataKind);
}

void MultiResultObject::RecvOppRetry(int mapKind) {
  if (_isOppRetry) return;
  if (mapKind > 0) hDataManager::getInstance(engine()).iMultiDataKind = mapKind;
  _isOppRetry = true;
  pulsing_ = true;
  StartRoutine(Pulse());
}

void MultiResultObject::OppLeft() {
  StopPulse();
  RetryButtonInter();
}

void MultiResultObject::RetryButtonInter() {
  if (_RetryBt != nullptr) _RetryBt->SetInteractable(false);
}

// Both wishes must be in, and reloading_ keeps later frames from asking for the scene again.
void MultiResultObject::Update() {
  if (reloading_ || !_isMeRetry || !_isOppRetry) return;
  reloading_ = true;
  engine().LoadScene(eSCENE_INGAME);
}

platform::Routine MultiResultObject::Pulse() {
  while (pulsing_) {
    co_await platform::WaitRealSeconds{kPulseSeconds};
    // StopPulse may have run during the wait; without this second check the button could be left
    // enlarged after its scale was reset.
    if (!pulsing_) break;
    btSizeScale = !btSizeScale;
    if (_RetryBt != nullptr) _RetryBt->gameObject()->SetLocalScale(btSizeScale ? kRestScale : kPulseScale);
  }
}

void MultiResultObject::StopPulse() {
  pulsing_ = false;
  if (_RetryBt != nullptr) _RetryBt->gameObject()->SetLocalScale(kRestScale);
}

}  // namespace game
