/*
 * Runs the pause menu of a game: pausing, continuing, and retry and exit with a confirmation each.
 * Pausing stops the engine's clock and swaps the ads, and each way out of the menu sets the clock
 * running again. Retry resets the progress in the shared store and reloads the game scene, while
 * exit saves an unfinished classic game and loads the menu it belongs to. Quitting the application
 * saves a classic game in the same way.
 */
#include "screens/pause_bt.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "play/game_manager.h"
#include "play/play_mode.h"
#include "play/shown.h"
#include "play/timer_text.h"
#include "screens/result_rules.h"
#include "shell/sound_manager.h"

namespace game {

void PauseBt::Start() {
  hDataManager& store = hDataManager::getInstance(engine());
  if (!IsClassicStyle(store.gameStyle)) return;
  // Below 10001 the count is set back to 1 at each start; from 10001 on, each classic game started
  // adds one. ExitPopupYes passes the count to MainReviewAfterLeaving.
  store.iSaveCount = store.iReviewCount < 10001 ? 1 : store.iSaveCount + 1;
}

void PauseBt::Click() { SoundManager::Play(engine(), sounds::kClick); }

void PauseBt::PauseBtClick() {
  Click();
  // Once the success effect shows, the game is solved and pausing does nothing beyond the click
  // sound.
  if (Showing(_SuccessShine)) return;
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEBANDAD, 0);
  bridge.JniMessage(MSG_SHOWMIDAD, 0);
  engine().time().SetTimeScale(0.0f);
  SetShown(PauseObject, true);
  SetShown(PausePopup, true);
  // Closes a confirmation that may still be open from an earlier pause, so the menu opens on its
  // first page.
  SetShown(RetryPopup, false);
  SetShown(ExitPopup, false);
}

void PauseBt::ContinueBt() {
  Click();
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEMIDAD, 0);
  bridge.JniMessage(MSG_SHOWBANDAD, 0);
  engine().time().SetTimeScale(1.0f);
  // Hides the parent object only; PauseBtClick sets the popups again at the next pause.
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
  // The time scale belongs to the engine and not to this scene, so it is restored before the scene
  // is reloaded.
  engine().time().SetTimeScale(1.0f);
  hDataManager& store = hDataManager::getInstance(engine());
  if (store.gameStyle == eGameStyle_Stage) {
    // A stage starts again with its full number of moves, whereas a classic game below counts up
    // from 0.
    store.stage_CurrentMoveCount = store.stage_MoveCount;
  } else if (IsClassicStyle(store.gameStyle)) {
    store.Simul_Hour = 0;
    store.Simul_Min = 0;
    store.Simul_Sec = 0;
    store.Simul_Tick = 0;
    store.stage_shuffleCount = 0;
    store.stage_CurrentMoveCount = 0;
    store.stage_ShuffleData.clear();
    if (timer != nullptr) {
      timer->isStart = false;
      timer->_tick = 0.0;
    }
    // Removes the save so that the old position is not left to resume. The size and gameStyle - 1
    // must match those used in SaveUnfinishedClassic, or a different save would be addressed.
    store.DestroySimulationFile(store.stage_cubeSize, store.gameStyle - 1);
  }
  if (FullAdvertsAllowed(store.iReviewCount)) hNetworkMessage::getInstance(engine()).JniMessage(MSG_SHOWFULLAD, 0);
  StartRoutine(LoadLater(eSCENE_INGAME));
}

void PauseBt::ExitPopupYes() {
  Click();
  engine().time().SetTimeScale(1.0f);
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEMIDAD, 0);
  hDataManager& store = hDataManager::getInstance(engine());
  // Saves while the game's objects still exist, before the scene change is started.
  if (IsClassicStyle(store.gameStyle)) SaveUnfinishedClassic();
  bridge.LeaveVersus();
  // LoadLater waits before it loads, so the review flag and the ad request below are handled while
  // this scene is still up.
  StartRoutine(LoadLater(store.gameStyle == eGameStyle_Stage ? eSCENE_STAGESELECT : eSCENE_MAIN));
  if (MainReviewAfterLeaving(store.iSaveCount, store.iReviewCount)) store.bIsMainReviewPopup = true;
  if (FullAdvertsAllowed(store.iReviewCount)) bridge.JniMessage(MSG_SHOWFULLAD, 0);
}

void PauseBt::OnApplicationQuit() {
  if (!IsClassicStyle(hDataManager::getInstance(engine()).gameStyle)) return;
  // A solved game has its result (which removes the saved cube), not a resume.
  if (Showing(_SuccessShine) || Showing(resultObject)) return;
  SaveUnfinishedClassic();
}

void PauseBt::SaveUnfinishedClassic() {
  // Comes before the store is read, so anything this call changes there is part of the save.
  if (gameManager != nullptr) gameManager->Simul_RetryCall();
  hDataManager& store = hDataManager::getInstance(engine());
  store.SaveSimulationTime(store.Simul_Hour, store.Simul_Min, store.Simul_Sec, store.Simul_Tick, store.stage_cubeSize,
                           store.stage_ShuffleData, store.stage_CurrentMoveCount, store.gameStyle - 1);
}

platform::Routine PauseBt::LoadLater(int scene) {
  // Waits in real time, so the delay does not depend on the time scale that pausing sets to 0.
  co_await platform::WaitRealSeconds{kLoadDelaySeconds};
  engine().LoadScene(scene);
}

}  // namespace game
