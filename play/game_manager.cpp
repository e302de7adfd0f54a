#include "play/game_manager.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "core/shuffle_string.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "play/camera_view.h"
#include "play/hint_item.h"
#include "play/play_mode.h"
#include "play/play_popups.h"
#include "play/play_tutorial.h"
#include "play/saved_cubes.h"
#include "play/shown.h"
#include "play/swipe_gestures.h"
#include "play/timer_text.h"
#include "shell/sound_manager.h"

namespace game {
namespace {

constexpr int kDefaultCubeSize = 4;  // a game prepared without a size
constexpr int kVersusCubeSize = 3;
constexpr int kShuffleSpeed = 30;
constexpr int kButtonShuffleSpeed = 45;
constexpr int kClassicShuffleMoves = 30;
constexpr double kSetUpWaitSeconds = 0.2;
constexpr int kBoughtMovesBelow = -49;  // moves left after a continue

bool IsPlayableSize(int size) { return size >= 2 && size <= 8; }

}  // namespace

// --- Scene steps -------------------------------------------------------------------

void GameManager::CreationStep() {
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEMIDAD, 0);
  if (Store().gameStyle != eGameStyle_Multi) bridge.JniMessage(MSG_SHOWBANDAD, 0);
  SoundManager::PlayMusic(engine(), sounds::kGameMusic);
  RegisterMessage(native_methods::kOnResumeCheck, [this](const std::string&) { onResumeCheck(); });
}

void GameManager::SetUpStep() {
  view->ResetForNewGame();
  swipes->ResetForNewGame();
  rig->shuffleMoveCount = 0;
  hDataManager& store = Store();
  // Only sizes with touch tiles can be played; anything else gets the default cube.
  rig->cubeMaxSize = IsPlayableSize(store.stage_cubeSize) ? store.stage_cubeSize : kDefaultCubeSize;
  platform::GameObject* opponent = OppCubeBlock != nullptr ? OppCubeBlock->parent() : nullptr;

  if (store.gameStyle == eGameStyle_Stage) {
    SetShown(opponent, false);
    SetShown(SingleObject, true);
    SetShown(StageImg, true);
    SetShown(MultiObject, false);
    SetShown(SimulImg, false);
    if (IsPlayableSize(store.stage_cubeSize)) {
      record.stageNum = store.stage_stage;
      record.shuffleTimes = store.stage_shuffleCount;
      record.roundMove = store.stage_MoveCount;
      record.star1Move = 10;
      record.star2Move = store.stage_TwoStar;
      record.star3Move = store.stage_ThreeStar;
    }
    rig->CreateCube(rig->cubeMaxSize, store.iCurrentCubeType);
    StartRoutine(StageSetting());
    if (record.stageNum == 1) tutorial->StartTutorial();
  } else if (IsClassicStyle(store.gameStyle)) {
    SetShown(opponent, false);
    SetShown(_hintItembt, false);
    SetShown(SingleObject, true);
    SetShown(SimulImg, true);
    SetShown(MultiObject, false);
    SetShown(StageImg, false);
    if (store.gameStyle != eGameStyle_Simul_1) SetShown(_helpBt, false);
    rig->CreateCube(rig->cubeMaxSize, store.iCurrentCubeType);
    if (store.IsSimulDataExist(rig->cubeMaxSize, store.gameStyle - 1)) {
      // A resumed cube: its history replays at once, with no shuffle and no skip.
      savedCubes->Resume(store.stage_ShuffleData);
      return;
    }
    record.shuffleTimes = 1;
    MakeshuffleCount(rig->cubeMaxSize, kClassicShuffleMoves);
    rig->PlayShuffle(ParseShuffleString(record.shuffleData, ShufflePieces::FromSecond), kShuffleSpeed);
    SetShown(_SkipObject, true);
  } else {
    SetShown(SingleObject, false);
    SetShown(StageImg, false);
    SetShown(SimulImg, false);
    SetShown(_hintItembt, false);
    SetShown(MultiObject, true);
    SetShown(opponent, true);
    // Both sides race on the same 3x3x3 shuffle.
    rig->cubeMaxSize = kVersusCubeSize;
    rig->CreateCube(rig->cubeMaxSize, store.iCurrentCubeType);
    StartRoutine(MultiSetting());
  }
}

platform::Routine GameManager::StageSetting() {
  rig->isShuffling = true;
  co_await platform::WaitRealSeconds{kSetUpWaitSeconds};
  record.stageData.clear();
  record.shuffleData.clear();
  if (record.shuffleTimes > 0) record.stageData = Store().stage_ShuffleData;
  SetShown(_SkipObject, true);
  rig->PlayShuffle(ParseShuffleString(record.stageData, ShufflePieces::FromSecond), kShuffleSpeed);
}

platform::Routine GameManager::MultiSetting() {
  rig->isShuffling = true;
  co_await platform::WaitRealSeconds{kSetUpWaitSeconds};
  record.stageData.clear();
  record.shuffleData.clear();
  hDataManager& store = Store();
  store.SetUpVersusGame();
  record.shuffleTimes = store.stage_shuffleCount;
  if (record.shuffleTimes > 0) record.stageData = store.stage_ShuffleData;
  // No skip in versus play: both cubes must start equal.
  rig->PlayShuffle(ParseShuffleString(record.stageData, ShufflePieces::FromSecond), kShuffleSpeed);
}

// --- What the rig's turns and shuffles mean in each mode ----------------------------

void GameManager::OnShuffleTurnStarted() { SoundManager::Play(engine(), sounds::kTurn); }

void GameManager::OnTurnFinished(int moveCode, bool isUndo) {
  hDataManager& store = Store();
  if (!isUndo) {
    if (store.gameStyle == eGameStyle_Stage) {
      StageMoveCountCheck();
    } else if (store.gameStyle == eGameStyle_Multi) {
      const bool solved = SuccessCheck(true);
      if (store.bIsAI) {
        const auto& aiHook = solved ? hooks.stopOpponentAi : hooks.startOpponentAi;
        if (aiHook) aiHook();
      }
      hNetworkMessage::getInstance(engine()).JniMessage(MSG_MOVECUBE, moveCode);
    }
  }
  if (IsClassicPlay()) {
    SuccessCheck(true);
    AppendMoveCode(store.stage_ShuffleData, moveCode);
  } else if (isUndo) {
    // An undo that leaves the cube solved is a solve too; shuffle turns never are.
    SuccessCheck(true);
  }
}

void GameManager::OnShuffleFinished() {
  if (hint->isItem) hint->FinishScramble();
  if (IsClassicPlay()) {
    hDataManager& store = Store();
    store.SaveSimulationTime(0, 0, 0, 0, rig->cubeMaxSize, FormatShuffleString(rig->shuffleList), 0,
                             store.gameStyle - 1);
    StartFirstClassicTutorial();
  }
  SetShown(_SkipObject, false);
}

void GameManager::StageMoveCountCheck() {
  hDataManager& store = Store();
  // Stage 1 of every size has unlimited moves.
  if (store.stage_stage != 1) --store.stage_CurrentMoveCount;
  if (store.stage_CurrentMoveCount >= 1) SendStarCheck();
  if (SuccessCheck(true)) return;
  if (store.stage_CurrentMoveCount < kBoughtMovesBelow) {
    SendStarCheck();
    return;
  }
  if (store.stage_CurrentMoveCount > 0) return;
  SendStarCheck();
  if (timer != nullptr) timer->isStart = false;
  SetShown(popups->ContinuePopup, true);
  SetShown(popups->ResultPopup, false);
  SetShown(popups->ResultObject, true);
}

bool GameManager::IsSolved() {
  if (rig->isShuffling || hint->isItem) return false;
  const int style = Store().gameStyle;
  const bool wholeCube = style == eGameStyle_Stage || style == eGameStyle_Simul_1 || style == eGameStyle_Multi;
  return wholeCube ? rig->Mission_One_SuccessCheck() : rig->MissionMet(style);
}

bool GameManager::SuccessCheck(bool isSound) {
  if (!IsSolved()) return false;
  hDataManager& store = Store();
  const int style = store.gameStyle;

  if (isSound) SoundManager::Play(engine(), sounds::kSolved);
  rig->moveList.clear();
  if (timer != nullptr) timer->isStart = false;
  SetShown(SuccessShine, true);
  if (store.bIsAI && hooks.stopOpponentAi) hooks.stopOpponentAi();
  if (style == eGameStyle_Multi && hooks.endVersusProgress) hooks.endVersusProgress();
  return true;
}

void GameManager::SendStarCheck() {
  if (StageImg != nullptr) engine().SendMessage(StageImg->name(), screen_methods::kStarCheck, "");
}

void GameManager::onResumeCheck() {
  if (Store().gameStyle == eGameStyle_Multi) {
    SetShown(popups->ResultObject, true);
    if (popups->screens.SetResultPopup) popups->screens.SetResultPopup(1);
    return;
  }
  if (!Showing(popups->ResultObject) && !Showing(popups->shopObject) && popups->screens.PauseBtClick) {
    popups->screens.PauseBtClick();
  }
}

// --- Buttons -------------------------------------------------------------------------

void GameManager::ShuffleBt() {
  std::vector<std::int32_t> codes = record.MakeFreshShuffle(rig->cubeMaxSize, engine().random());
  rig->PlayShuffle(std::move(codes), kButtonShuffleSpeed);
}

void GameManager::SkipBt() {
  if (!rig->isShuffling) return;
  rig->SkipShuffle();
  if (IsClassicPlay()) {
    Store().stage_ShuffleData = record.shuffleData;
    StartFirstClassicTutorial();
  }
  SetShown(_SkipObject, false);
}

void GameManager::UndoBt() {
  SoundManager::Play(engine(), sounds::kClick);
  if (tutorial->Running()) return;
  const std::optional<int> inverse = rig->UndoLastMove();
  // The opponent's copy follows the undo; the undo turn itself is never sent.
  if (inverse && Store().gameStyle == eGameStyle_Multi) {
    hNetworkMessage::getInstance(engine()).JniMessage(MSG_MOVECUBE, *inverse);
  }
}

void GameManager::SimulLoadCube() { savedCubes->SimulLoadCube(); }

void GameManager::Simul_RetryCall() { savedCubes->Simul_RetryCall(record.shuffleData); }

std::string GameManager::MakeshuffleCount(int size, int shuffleNum) {
  return record.MakeshuffleCount(size, shuffleNum, engine().random());
}

void GameManager::StartFirstClassicTutorial() {
  hDataManager& store = Store();
  if (store.bIsTutorial) return;
  store.bIsTutorial = true;
  tutorial->StartTutorial();
  store.SaveData();
}

hDataManager& GameManager::Store() {
  if (store_ == nullptr) store_ = &hDataManager::getInstance(engine());
  return *store_;
}

bool GameManager::IsClassicPlay() { return IsClassicStyle(Store().gameStyle); }

}  // namespace game
