/*
 * Runs a play session by reacting to the cube rig: the scene steps prepare the screen and start an
 * opening shuffle or a resumed cube, and the rig then calls back when a turn or shuffle ends.
 * Those callbacks read the style of the current game to decide on move counting, solve checks,
 * messages to the opponent and saving. The prepared game, the record and the rig's isShuffling
 * flag are shared by nearly all of these paths. CreationStep and SetUpStep come from the scene;
 * SetUpStep has to build the cube before a shuffle or resume can act on it.
 */
#include "play/game_manager.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "core/shuffle_string.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "play/camera_view.h"
#include "play/hint_item.h"
#include "play/play_mode.h"
#include "play/play_popups.h"
#include "play/play_tutorial.h"
#include "play/saved_cubes.h"
#include "play/swipe_gestures.h"
#include "play/timer_text.h"
#include "sound/sound_manager.h"

namespace game {
namespace {

constexpr int kDefaultCubeSize = 4;  // a game prepared without a size
constexpr int kVersusCubeSize = 3;
constexpr int kShuffleSpeed = 30;
constexpr int kButtonShuffleSpeed = 45;
constexpr int kClassicShuffleMoves = 30;
constexpr double kSetUpWaitSeconds = 0.2;
// The comparison is strict: at -49 the continue offer can still appear, at -50 it can't.
constexpr int kBoughtMovesBelow = -49;  // moves left after a continue

}  // namespace

// --- Scene steps -------------------------------------------------------------------

void GameManager::CreationStep() {
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEMIDAD, 0);
  if (Game().style != eGameStyle_Multi) bridge.JniMessage(MSG_SHOWBANDAD, 0);
  SoundManager::PlayMusic(engine(), sounds::kGameMusic);
  RegisterMessage(native_methods::kOnResumeCheck, [this](const std::string&) { onResumeCheck(); });
}

void GameManager::SetUpStep() {
  view->ResetForNewGame();
  swipes->ResetForNewGame();
  rig->shuffleMoveCount = 0;
  hDataManager& store = Store();
  const GameInPlay& game = Game();
  // Only sizes with touch tiles can be played; anything else gets the default cube.
  rig->cubeMaxSize = IsCubeSize(game.cubeSize) ? game.cubeSize : kDefaultCubeSize;
  platform::GameObject* opponent = OppCubeBlock != nullptr ? OppCubeBlock->parent() : nullptr;

  if (game.style == eGameStyle_Stage) {
    SetShown(opponent, false);
    SetShown(SingleObject, true);
    SetShown(StageImg, true);
    SetShown(MultiObject, false);
    SetShown(SimulImg, false);
    // The record is filled from the prepared game just for a playable size. Otherwise the default
    // cube is built and the record keeps the values it had.
    if (IsCubeSize(game.cubeSize)) {
      record.stageNum = game.stage;
      record.shuffleTimes = game.shuffleTurns;
      record.roundMove = game.moveAllowance;
      record.star1Move = 10;
      record.star2Move = game.twoStarMoves;
      record.star3Move = game.threeStarMoves;
    }
    rig->CreateCube(rig->cubeMaxSize, store.skinInUse());
    StartRoutine(StageSetting());
    if (record.stageNum == 1) tutorial->StartTutorial();
  } else if (IsClassicStyle(game.style)) {
    SetShown(opponent, false);
    SetShown(_hintItembt, false);
    SetShown(SingleObject, true);
    SetShown(SimulImg, true);
    SetShown(MultiObject, false);
    SetShown(StageImg, false);
    if (game.style != eGameStyle_Simul_1) SetShown(_helpBt, false);
    rig->CreateCube(rig->cubeMaxSize, store.skinInUse());
    // A classic save is found by cube size and style less one. SaveShuffledClassicGame writes with
    // the same pair, so both must change together or a saved cube won't be found again.
    if (store.IsSimulDataExist(rig->cubeMaxSize, game.style - 1)) {
      // A resumed cube: its history replays at once, with no shuffle and no skip.
      savedCubes->Resume(game.shuffle);
      return;
    }
    record.shuffleTimes = 1;
    // The returned string is ignored; the next line parses record.shuffleData, so the shuffle has
    // to be generated first.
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
    rig->CreateCube(rig->cubeMaxSize, store.skinInUse());
    StartRoutine(MultiSetting());
  }
}

platform::Routine GameManager::StageSetting() {
  // Raised before the wait because IsSolved answers false while it is set. Without it, the
  // unshuffled cube could count as a solve during these 0.2 seconds.
  rig->isShuffling = true;
  co_await platform::WaitRealSeconds{kSetUpWaitSeconds};
  record.stageData.clear();
  record.shuffleData.clear();
  if (record.shuffleTimes > 0) record.stageData = Game().shuffle;
  SetShown(_SkipObject, true);
  rig->PlayShuffle(ParseShuffleString(record.stageData, ShufflePieces::FromSecond), kShuffleSpeed);
}

platform::Routine GameManager::MultiSetting() {
  rig->isShuffling = true;
  co_await platform::WaitRealSeconds{kSetUpWaitSeconds};
  record.stageData.clear();
  record.shuffleData.clear();
  // Runs before the turn count and shuffle are read, so the values it leaves in the game are the
  // ones played.
  Store().SetUpVersusGame();
  const GameInPlay& game = Game();
  record.shuffleTimes = game.shuffleTurns;
  if (record.shuffleTimes > 0) record.stageData = game.shuffle;
  // No skip in versus play: both cubes must start equal.
  rig->PlayShuffle(ParseShuffleString(record.stageData, ShufflePieces::FromSecond), kShuffleSpeed);
}

// --- What the rig's turns and shuffles mean in each mode ----------------------------

void GameManager::OnShuffleTurnStarted() { SoundManager::Play(engine(), sounds::kTurn); }

// Stage play leaves its solve check to StageMoveCountCheck, which must take the move off first;
// the other modes check here. An undo costs no stage move and sends nothing from here, since
// UndoBt has already sent the inverse.
void GameManager::OnTurnFinished(std::span<const int> moveCodes, bool isUndo) {
  GameInPlay& game = Game();
  if (!isUndo) {
    if (game.style == eGameStyle_Stage) {
      StageMoveCountCheck();
    } else if (game.style == eGameStyle_Multi) {
      const bool solved = SuccessCheck(true);
      if (game.againstAI) {
        // On a solve SuccessCheck has already called stopOpponentAi, so that hook runs twice and
        // must bear the second call.
        const auto& aiHook = solved ? hooks.stopOpponentAi : hooks.startOpponentAi;
        if (aiHook) aiHook();
      }
      // The opponent's copy turns layer by layer: the wire carries one layer a message.
      hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
      for (const int code : moveCodes) bridge.JniMessage(MSG_MOVECUBE, code);
    }
  }
  if (IsClassicPlay()) {
    SuccessCheck(true);
    // Undo turns are appended too, so replaying the history goes through the move and its undo and
    // ends at the same cube.
    for (const int code : moveCodes) AppendMoveCode(game.shuffle, code);
  } else if (isUndo) {
    // An undo that leaves the cube solved is a solve too; shuffle turns never are.
    SuccessCheck(true);
  }
}

void GameManager::OnShuffleFinished() {
  if (hint->isItem) hint->FinishScramble();
  if (IsClassicPlay()) {
    SaveShuffledClassicGame(FormatShuffleString(rig->shuffleList));
    StartFirstClassicTutorial();
  }
  SetShown(_SkipObject, false);
}

// Takes one move off, then checks for a solve before looking at the allowance, so solving with the
// last move wins. With 1 move left, an unsolved turn brings the count to 0, stops the timer and
// shows the continue offer; with 5 left it becomes 4, the star check is sent and play goes on.
void GameManager::StageMoveCountCheck() {
  GameInPlay& game = Game();
  // Stage 1 of every size has unlimited moves.
  if (game.stage != 1) --game.moveCount;
  if (game.moveCount >= 1) SendStarCheck();
  if (SuccessCheck(true)) return;
  // Counts from -49 to 0 fall through to the offer below; lower ones just refresh the star check
  // and let play continue.
  if (game.moveCount < kBoughtMovesBelow) {
    SendStarCheck();
    return;
  }
  if (game.moveCount > 0) return;
  SendStarCheck();
  if (timer != nullptr) timer->isStart = false;
  SetShown(popups->ContinuePopup, true);
  SetShown(popups->ResultPopup, false);
  // While this is showing, onResumeCheck leaves the pause screen closed.
  SetShown(popups->ResultObject, true);
}

// Neither a running shuffle nor a hint item in use can count as solved. Stage, Simul_1 and versus
// play need the whole-cube test; the remaining styles have their own mission in the rig.
bool GameManager::IsSolved() {
  if (rig->isShuffling || hint->isItem) return false;
  const int style = Game().style;
  const bool wholeCube = style == eGameStyle_Stage || style == eGameStyle_Simul_1 || style == eGameStyle_Multi;
  return wholeCube ? rig->Mission_One_SuccessCheck() : rig->MissionMet(style);
}

// Nothing here remembers an earlier solve: calling it again on a cube that still passes repeats
// the shine, the hooks and, if asked for, the sound. Use IsSolved just to ask.
bool GameManager::SuccessCheck(bool isSound) {
  if (!IsSolved()) return false;
  const GameInPlay& game = Game();

  if (isSound) SoundManager::Play(engine(), sounds::kSolved);
  rig->ClearMoves();
  if (timer != nullptr) timer->isStart = false;
  SetShown(SuccessShine, true);
  if (game.againstAI && hooks.stopOpponentAi) hooks.stopOpponentAi();
  if (game.style == eGameStyle_Multi && hooks.endVersusProgress) hooks.endVersusProgress();
  return true;
}

void GameManager::SendStarCheck() {
  if (StageImg != nullptr) engine().SendMessage(StageImg->name(), screen_methods::kStarCheck, "");
}

// A versus game goes straight to the result screen on return instead of pausing. Other modes
// pause, unless the result or shop is already open.
void GameManager::onResumeCheck() {
  if (Game().style == eGameStyle_Multi) {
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
    // OnTurnFinished appends the player's turns to this string, so it must start with the full
    // shuffle or the history would not replay to the same cube.
    Game().shuffle = record.shuffleData;
    // As at the end of an animated shuffle: a kill from here on resumes this cube.
    SaveShuffledClassicGame(record.shuffleData);
    StartFirstClassicTutorial();
  }
  SetShown(_SkipObject, false);
}

void GameManager::UndoBt() {
  SoundManager::Play(engine(), sounds::kClick);
  if (tutorial->Running()) return;
  const std::optional<LayerTurns> inverse = rig->UndoLastMove();
  // The opponent's copy follows the undo; the undo turn itself is never sent.
  if (inverse && Game().style == eGameStyle_Multi) {
    hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
    // One message per layer, as for a player's turn: undoing a move of two layers sends two.
    for (std::size_t i = 0; i < inverse->count; ++i) bridge.JniMessage(MSG_MOVECUBE, EncodeMoveCode(inverse->turns[i]));
  }
}

void GameManager::SimulLoadCube() { savedCubes->SimulLoadCube(); }

void GameManager::Simul_RetryCall() { savedCubes->Simul_RetryCall(record.shuffleData); }

std::string GameManager::MakeshuffleCount(int size, int shuffleNum) {
  return record.MakeshuffleCount(size, shuffleNum, engine().random());
}

// The history is passed in because its source differs: the rig's shuffleList after an animated
// shuffle, record.shuffleData after a skip.
void GameManager::SaveShuffledClassicGame(const std::string& history) {
  // Nothing is played before the shuffle ends: no time, no moves.
  Store().SaveSimulationTime(0, 0, 0, 0, rig->cubeMaxSize, history, 0, Game().style - 1);
}

void GameManager::StartFirstClassicTutorial() {
  if (ProgressOf(engine()).bIsTutorial) return;
  // Recorded as finished before it starts, so a tutorial broken off midway is not shown again.
  Store().FinishTutorial();
  tutorial->StartTutorial();
}

// Looked up on first use and then kept, so the store must outlive this component.
hDataManager& GameManager::Store() {
  if (store_ == nullptr) store_ = &hDataManager::getInstance(engine());
  return *store_;
}

GameInPlay& GameManager::Game() { return CurrentGame(engine()); }

bool GameManager::IsClassicPlay() { return IsClassicStyle(Game().style); }

}  // namespace game
