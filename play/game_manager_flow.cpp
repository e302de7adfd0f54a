// The play flow: the scene's creation and set-up steps for stage, classic and
// versus play, the stage move allowance with its continue offer, and the
// app's return to the foreground.

#include "bridge/h_network_message.h"
#include "core/game_manager.h"
#include "core/shuffle_string.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "play/play_mode.h"
#include "play/shown.h"
#include "play/timer_text.h"
#include "shell/sound_manager.h"

namespace game {
namespace {

constexpr int kDefaultCubeSize = 4;  // a game prepared without a size
constexpr int kVersusCubeSize = 3;
constexpr int kShuffleSpeed = 30;
constexpr int kClassicShuffleMoves = 30;
constexpr double kSetUpWaitSeconds = 0.2;
constexpr int kBoughtMovesBelow = -49;  // moves left after a continue

bool IsPlayableSize(int size) { return size >= 2 && size <= 8; }

}  // namespace

// Runs before SetUpStep and leaves `timer` null when no timer object is wired, which is why later
// uses of it are guarded.
void GameManager::CreationStep() {
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEMIDAD, 0);
  if (Store().gameStyle != eGameStyle_Multi) bridge.JniMessage(MSG_SHOWBANDAD, 0);
  if (timerObject != nullptr) timer = timerObject->GetComponent<TimerText>();
  SoundManager::PlayMusic(engine(), sounds::kGameMusic);

  // Each hook captures `this`, so none of them may be called once this component is destroyed.
  hooks.stageMoveCountCheck = [this] { StageMoveCountCheck(); };
  hooks.stopTimer = [this] {
    if (timer != nullptr) timer->isStart = false;
  };
  hooks.startTutorial = [this] { StartTutorial(); };
  hooks.restartTutorialStep = [this](int step) { RestartTutorialStep(step); };
  hooks.saveCubeData = [this] { StartRoutine(SaveCubeData()); };
  RegisterMessage(native_methods::kOnResumeCheck, [this](const std::string&) { onResumeCheck(); });
}

// Picks one of three layouts from the game style; whatever is neither stage nor classic is set up
// as versus. In each branch the cube is created before a shuffle or a history replay is started,
// because those act on the cubies just built.
void GameManager::SetUpStep() {
  if (_returnBt != nullptr) _returnBt->SetInteractable(false);
  OldTouchDistance = 0.0f;
  NowTouchDistance = 0.0f;
  shuffleMoveCount = 0;
  isSingleTouch = true;
  hDataManager& store = Store();
  // Only sizes with touch tiles can be played; anything else gets the default cube.
  cubeMaxSize = IsPlayableSize(store.stage_cubeSize) ? store.stage_cubeSize : kDefaultCubeSize;
  platform::GameObject* opponent = OppCubeBlock != nullptr ? OppCubeBlock->parent() : nullptr;

  if (store.gameStyle == eGameStyle_Stage) {
    SetShown(opponent, false);
    SetShown(SingleObject, true);
    SetShown(StageImg, true);
    SetShown(MultiObject, false);
    SetShown(SimulImg, false);
    // The stage's numbers are copied only along with a playable size. With a stored size of 9, for
    // example, a size 4 cube is built and the shuffle count, move count and star limits keep the
    // values they had.
    if (IsPlayableSize(store.stage_cubeSize)) {
      stageNum = CurrentStageNumber(store);
      shuffleTimes = store.stage_shuffleCount;
      roundMove = store.stage_MoveCount;
      star1Move = 10;
      star2Move = store.stage_TwoStar;
      star3Move = store.stage_ThreeStar;
    }
    CreateCube(cubeMaxSize);
    StartRoutine(StageSetting());
    if (stageNum == 1) StartTutorial();
  } else if (IsClassicStyle(store.gameStyle)) {
    SetShown(opponent, false);
    SetShown(_hintItembt, false);
    SetShown(SingleObject, true);
    SetShown(SimulImg, true);
    SetShown(MultiObject, false);
    SetShown(StageImg, false);
    if (store.gameStyle != eGameStyle_Simul_1) SetShown(_helpBt, false);
    CreateCube(cubeMaxSize);
    if (store.IsSimulDataExist(cubeMaxSize, store.gameStyle - 1)) {
      // A resumed cube: its history replays at once, with no shuffle and no skip.
      shuffleList = ParseShuffleString(store.stage_ShuffleData, ShufflePieces::NonEmpty);
      SimulLoadCube();
      return;
    }
    // The return value of MakeshuffleCount is dropped here; the moves are parsed from
    // `shuffleData`, so generating them has to come first.
    shuffleTimes = 1;
    MakeshuffleCount(cubeMaxSize, kClassicShuffleMoves);
    shuffleList = ParseShuffleString(shuffleData, ShufflePieces::FromSecond);
    if (!shuffleList.empty()) StartRoutine(MakeshuffleCube(0, kShuffleSpeed));
    SetShown(_SkipObject, true);
  } else {
    SetShown(SingleObject, false);
    SetShown(StageImg, false);
    SetShown(SimulImg, false);
    SetShown(_hintItembt, false);
    SetShown(MultiObject, true);
    SetShown(opponent, true);
    // Both sides race on the same 3x3x3 shuffle.
    cubeMaxSize = kVersusCubeSize;
    CreateCube(cubeMaxSize);
    CreateOppCube(kVersusCubeSize);
    StartRoutine(MultiSetting());
  }
}

platform::Routine GameManager::StageSetting() {
  // Raised before the wait so that Update ignores touches during the 0.2 seconds before the
  // shuffle begins.
  isShuffling = true;
  co_await platform::WaitRealSeconds{kSetUpWaitSeconds};
  stageData.clear();
  shuffleData.clear();
  shuffleList.clear();
  if (shuffleTimes > 0) {
    stageData = Store().stage_ShuffleData;
    shuffleList = ParseShuffleString(stageData, ShufflePieces::FromSecond);
  }
  SetShown(_SkipObject, true);
  if (!shuffleList.empty()) StartRoutine(MakeshuffleCube(0, kShuffleSpeed));
}

platform::Routine GameManager::MultiSetting() {
  isShuffling = true;
  co_await platform::WaitRealSeconds{kSetUpWaitSeconds};
  stageData.clear();
  shuffleData.clear();
  shuffleList.clear();
  hDataManager& store = Store();
  // Must come before the reads below, which take the shuffle count and record of the game it sets
  // up.
  store.SetUpVersusGame();
  shuffleTimes = store.stage_shuffleCount;
  if (shuffleTimes > 0) {
    stageData = store.stage_ShuffleData;
    shuffleList = ParseShuffleString(stageData, ShufflePieces::FromSecond);
  }
  // No skip in versus play: both cubes must start equal.
  if (!shuffleList.empty()) StartRoutine(MakeshuffleCube(0, kShuffleSpeed));
}

// Spends one move, then tests for a solve before looking at the allowance, so a solve on the last
// move still wins. With 1 move left and no solve, the count drops to 0 and the continue offer
// opens.
void GameManager::StageMoveCountCheck() {
  hDataManager& store = Store();
  // Stage 1 of every size has unlimited moves.
  if (CurrentStageNumber(store) != 1) --store.stage_CurrentMoveCount;
  if (store.stage_CurrentMoveCount >= 1) SendStarCheck();
  if (SuccessCheck(true)) return;
  // From -49 a turn gives -50, which is below the limit, so play goes on with just a star update.
  // Counts from -49 up to 0 fall through to the offer.
  if (store.stage_CurrentMoveCount < kBoughtMovesBelow) {
    SendStarCheck();
    return;
  }
  if (store.stage_CurrentMoveCount > 0) return;
  SendStarCheck();
  if (timer != nullptr) timer->isStart = false;
  // The offer sits on the result screen, so the result popup is hidden first. Showing ResultObject
  // also makes Update stop handling swipes, and the back key then closes the offer.
  SetShown(ContinuePopup, true);
  SetShown(ResultPopup, false);
  SetShown(ResultObject, true);
}

void GameManager::SendStarCheck() {
  if (StageImg != nullptr) engine().SendMessage(StageImg->name(), screen_methods::kStarCheck, "");
}

// A versus game is not paused on return but goes to the result popup. The other modes open the
// pause screen unless the result or the shop is already up.
void GameManager::onResumeCheck() {
  if (Store().gameStyle == eGameStyle_Multi) {
    SetShown(ResultObject, true);
    if (screens.SetResultPopup) screens.SetResultPopup(1);
    return;
  }
  if (!Showing(ResultObject) && !Showing(shopObject) && screens.PauseBtClick) screens.PauseBtClick();
}

}  // namespace game
