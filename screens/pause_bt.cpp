/*
 * Runs the pause menu of a game: pausing, the retry and exit questions, and leaving or restarting
 * the scene. Pausing sets the time scale to 0, and each way out sets it back to 1. The popups take
 * turns under PauseObject, so the handlers hide one before showing the next. A confirmed retry
 * drops a classic game's saved state, while a confirmed exit or closing the application saves it
 * and gives up a running race. Scene changes go through LoadLater.
 */
#include "screens/pause_bt.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "play/game_manager.h"
#include "play/play_mode.h"
#include "play/play_popups.h"
#include "play/timer_text.h"
#include "screens/result_rules.h"
#include "sound/sound_manager.h"

namespace game {

void PauseBt::Start() {
  if (!IsClassicStyle(CurrentGame(engine()).style)) return;
  hDataManager::getInstance(engine()).CountClassicVisit();
}

void PauseBt::Click() { SoundManager::Play(engine(), sounds::kClick); }

void PauseBt::PauseBtClick() {
  Click();
  // Once the success effect shows, the game is over and can't be paused; the click still sounds.
  if (Showing(_SuccessShine)) return;
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEBANDAD, 0);
  bridge.JniMessage(MSG_SHOWMIDAD, 0);
  // Stops everything that runs on scaled time. Waits that must go on during a pause have to use
  // real time.
  engine().time().SetTimeScale(0.0f);
  SetShown(PauseObject, true);
  SetShown(PausePopup, true);
  // The two questions are reset on each pause, so one left open earlier can't appear beside the
  // pause popup.
  SetShown(RetryPopup, false);
  SetShown(ExitPopup, false);
}

// Undoes PauseBtClick: adverts swapped back, time running, the whole pause layer hidden.
// PausePopup needs no change, as the next pause sets it again.
void PauseBt::ContinueBt() {
  Click();
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEMIDAD, 0);
  bridge.JniMessage(MSG_SHOWBANDAD, 0);
  engine().time().SetTimeScale(1.0f);
  SetShown(PauseObject, false);
}

void PauseBt::RetryBt() {
  Click();
  SetShown(PausePopup, false);
  SetShown(RetryPopup, true);
}

void PauseBt::RetryPopupNo() {
  Click();
  SetShown(RetryPopup, false);
  SetShown(PausePopup, true);
}

void PauseBt::ExitBt() {
  Click();
  SetShown(PausePopup, false);
  SetShown(ExitPopup, true);
}

void PauseBt::ExitPopupNo() {
  Click();
  SetShown(ExitPopup, false);
  SetShown(PausePopup, true);
}

void PauseBt::RetryPopupYes() {
  Click();
  engine().time().SetTimeScale(1.0f);
  GameInPlay& game = CurrentGame(engine());
  if (game.style == eGameStyle_Stage) {
    // Stage games refill the counter to the allowance, whereas classic games start it from 0.
    game.moveCount = game.moveAllowance;
  } else if (IsClassicStyle(game.style)) {
    game.elapsed = {};
    game.shuffleTurns = 0;
    game.moveCount = 0;
    game.shuffle.clear();
    if (timer != nullptr) {
      timer->isStart = false;
      timer->_tick = 0.0;
    }
    // Without this the reloaded scene could resume the old cube. The index style - 1 must match
    // the one SaveUnfinishedClassic writes under.
    hDataManager::getInstance(engine()).DestroySimulationFile(game.cubeSize, game.style - 1);
  }
  if (FullAdvertsAllowed(ProgressOf(engine()).iReviewCount))
    hNetworkMessage::getInstance(engine()).JniMessage(MSG_SHOWFULLAD, 0);
  StartRoutine(LoadLater(eSCENE_INGAME));
}

void PauseBt::ExitPopupYes() {
  Click();
  engine().time().SetTimeScale(1.0f);
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEMIDAD, 0);
  // Copied once, as it decides both whether to save and which scene comes next: stage games return
  // to stage select, all others to the main menu.
  const int style = CurrentGame(engine()).style;
  if (IsClassicStyle(style)) SaveUnfinishedClassic();
  ForfeitRace();
  bridge.LeaveVersus();
  // The load waits for a delay, so the review and advert checks below still run in this scene.
  StartRoutine(LoadLater(style == eGameStyle_Stage ? eSCENE_STAGESELECT : eSCENE_MAIN));
  const SavedProgress& progress = ProgressOf(engine());
  if (MainReviewAfterLeaving(progress.iSaveCount, progress.iReviewCount)) CurrentSession(engine()).mainReviewDue = true;
  if (FullAdvertsAllowed(progress.iReviewCount)) bridge.JniMessage(MSG_SHOWFULLAD, 0);
}

void PauseBt::OnApplicationQuit() {
  // Closing the window mid-race leaves it as the exit button does.
  ForfeitRace();
  if (!IsClassicStyle(CurrentGame(engine()).style)) return;
  // A solved game has its result (which removes the saved cube), not a resume.
  if (Showing(_SuccessShine) || Showing(resultObject)) return;
  SaveUnfinishedClassic();
}

void PauseBt::SaveUnfinishedClassic() {
  // Called before the game's values are read, so the saved time, shuffle and moves are those that
  // hold after it.
  if (gameManager != nullptr) gameManager->Simul_RetryCall();
  const GameInPlay& game = CurrentGame(engine());
  hDataManager::getInstance(engine()).SaveSimulationTime(game.elapsed.hour, game.elapsed.min, game.elapsed.sec,
                                                         game.elapsed.tick, game.cubeSize, game.shuffle, game.moveCount,
                                                         game.style - 1);
}

platform::Routine PauseBt::LoadLater(int scene) {
  // Real seconds, so the delay passes whatever the time scale is.
  co_await platform::WaitRealSeconds{kLoadDelaySeconds};
  engine().LoadScene(scene);
}

// Acts only in a multiplayer game whose popups exist and have a forfeit action set; in any other
// case it does nothing, so callers needn't check the style first.
void PauseBt::ForfeitRace() {
  if (CurrentGame(engine()).style != eGameStyle_Multi || gameManager == nullptr || gameManager->popups == nullptr)
    return;
  if (const auto& forfeit = gameManager->popups->screens.ForfeitRace) forfeit();
}

}  // namespace game
