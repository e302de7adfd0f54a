// Shuffles: the random generator, the animated player with its pacing, the
// hint item's ending, the map tool's test shuffle, and skip.

#include <string>

#include "core/game_manager.h"
#include "core/shuffle_string.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "shell/sound_manager.h"

namespace game {
namespace {

// A time scale below this counts as paused, and the shuffle holds its next turn until it rises
// again.
constexpr float kPausedTimeScale = 0.005f;
constexpr int kQuarterTurnDegrees = 90;

// Pause after the n-th finished shuffle turn, in frames at 60 per second.
float ShuffleDelay(int finishedTurns) {
  // The shuffle starts slowly and gathers pace: turns 5 to 9 give 0.2, and from the 20th on there
  // is no pause.
  if (finishedTurns <= 1) return 0.4f;
  if (finishedTurns <= 4) return 0.3f;
  if (finishedTurns <= 9) return 0.2f;
  if (finishedTurns <= 19) return 0.1f;
  return 0.0f;
}

}  // namespace

// Ends with a comma and holds no bar, so once move codes follow, the whole head is the first
// bar-separated piece: "1,3,0,2,5,6,7,|2|30". Parsing with FromSecond drops exactly that piece.
std::string GameManager::RecordHead(int size, int shuffleNum) const {
  std::string head;
  for (int value : {stageNum, size, roundMove, shuffleNum, star1Move, star2Move, star3Move}) {
    head += std::to_string(value);
    head += ',';
  }
  return head;
}

// Appends to shuffleData and returns the head plus all of it, so the caller must clear shuffleData
// first, as MakeFreshShuffle does, or earlier moves stay in the record.
std::string GameManager::MakeshuffleCount(int size, int shuffleNum) {
  const std::string head = RecordHead(size, shuffleNum);
  platform::RandomSource& random = engine().random();
  int previous = 0;
  bool afterX = false;
  for (int move = 0; move < shuffleNum; ++move) {
    const int kind = NextShuffleKind(previous, afterX, random);
    AppendMoveCode(shuffleData, ShuffleKindCode(kind, random.Range(1, size + 1)));
    previous = kind;
  }
  return head + shuffleData;
}

// Plays one turn per call. RotateCube then starts ShuffleLater, which starts this routine again
// with the next index, until the index passes the end of the list and EndShuffle runs.
platform::Routine GameManager::MakeshuffleCube(int listIdx, int speed) {
  do {
    co_await platform::WaitRealSeconds{0.0};
  } while (engine().time().timeScale() < kPausedTimeScale);

  if (listIdx < static_cast<int>(shuffleList.size())) {
    SoundManager::Play(engine(), sounds::kTurn);
    isShuffling = true;
    // A code that does not decode stops the shuffle here; skip still completes it.
    if (const std::optional<LayerTurn> turn = DecodeMoveCode(shuffleList[static_cast<std::size_t>(listIdx)])) {
      // The final true keeps shuffle turns out of moveList, so the player cannot undo them.
      StartRoutine(RotateCube(*turn, kQuarterTurnDegrees, speed, listIdx, true));
    }
    co_return;
  }
  EndShuffle();
}

// When isItem is set, the finished shuffle is thrown away: the cube goes home and gets one instant
// turn of layer 1, leaving it a single move from solved. The axis is random, except in multi
// style, where it is X.
void GameManager::EndShuffle() {
  hDataManager& store = Store();
  if (isItem) {
    RestoreHomeState();
    const int axis = store.gameStyle == eGameStyle_Multi ? 1 : engine().random().Range(1, 4);
    RotateCube_MapTool(LayerTurn{static_cast<TurnAxis>(axis - 1), true, 1});
    isItem = false;
  }
  isShuffling = false;
  if (IsClassicPlay()) {
    store.SaveSimulationTime(0, 0, 0, 0, cubeMaxSize, FormatShuffleString(shuffleList), 0, store.gameStyle - 1);
    StartFirstClassicTutorial();
  }
  if (_SkipObject != nullptr) _SkipObject->SetActive(false);
}

// The counter rises before the lookup, so the first finished turn gets 0.4. At 60 frames per
// second deltaTime * 60 is about 1 and the wait lasts 0.4 seconds; at 30 it doubles.
platform::Routine GameManager::ShuffleLater(int listIdx, int speed) {
  ++shuffleMoveCount;
  DelayTime = ShuffleDelay(shuffleMoveCount);
  co_await platform::WaitRealSeconds{static_cast<double>(DelayTime * engine().time().deltaTime() * 60.0f)};
  StartRoutine(MakeshuffleCube(listIdx, speed));
}

platform::Routine GameManager::TestShuffle(int listIdx, int speed) {
  // Speed 45 needs two steps for a quarter turn and gives 0.08, which is about 0.08 seconds at 60
  // frames per second. A speed of zero must not be passed in.
  const float stepFrames = static_cast<float>(kQuarterTurnDegrees) / static_cast<float>(speed) * 0.04f;
  co_await platform::WaitRealSeconds{static_cast<double>(engine().time().deltaTime() * stepFrames * 60.0f)};
  if (listIdx < static_cast<int>(shuffleList.size())) {
    isShuffling = true;
    if (const std::optional<LayerTurn> turn = DecodeMoveCode(shuffleList[static_cast<std::size_t>(listIdx)])) {
      StartRoutine(RotateCube(*turn, kQuarterTurnDegrees, speed, listIdx, false));
    }
    co_return;
  }
  isShuffling = false;
  if (hooks.saveCubeData) hooks.saveCubeData();
}

// With shuffleTimes at zero or below, all three stay empty and ShuffleBt starts no routine.
void GameManager::MakeFreshShuffle() {
  stageData.clear();
  shuffleData.clear();
  shuffleList.clear();
  if (shuffleTimes > 0) {
    stageData = MakeshuffleCount(cubeMaxSize, shuffleTimes);
    shuffleList = ParseShuffleString(stageData, ShufflePieces::FromSecond);
  }
}

void GameManager::ShuffleBt() {
  MakeFreshShuffle();
  if (!shuffleList.empty()) StartRoutine(MakeshuffleCube(0, 45));
}

void GameManager::SkipBt() {
  if (!isShuffling) return;
  // Routines stop first, since a turn still suspended in RotateCube would otherwise go on rotating
  // its layer after the cube has been set. The cube may be halfway through a turn, so it goes home
  // and the full list is replayed from the start.
  StopAllRoutines();
  if (tutorialStep != 0 && hooks.restartTutorialStep) hooks.restartTutorialStep(tutorialStep);
  RestoreHomeState();
  ApplyMoveCodesInstantly(shuffleList);
  if (IsClassicPlay()) {
    // Animated turns add their codes one by one in RotateCube. Instant turns do not, so the
    // complete sequence is stored here.
    Store().stage_ShuffleData = shuffleData;
    StartFirstClassicTutorial();
  }
  if (_SkipObject != nullptr) _SkipObject->SetActive(false);
  // The stopped RotateCube never reaches the line that clears this flag, and UndoBt refuses to
  // work while it is set.
  isTurnning = false;
  isShuffling = false;
}

// Reached both from a shuffle that ran out and from a skipped one. The flag is set and then saved,
// so the tutorial starts once.
void GameManager::StartFirstClassicTutorial() {
  hDataManager& store = Store();
  if (store.bIsTutorial) return;
  store.bIsTutorial = true;
  tutorialStep = 1;
  if (hooks.startTutorial) hooks.startTutorial();
  store.SaveData();
}

}  // namespace game
