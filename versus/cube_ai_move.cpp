/*
 * Runs the opponent's miniature cube in a versus game, moved by messages or by the built-in AI.
 * Start builds the cube and replays the record's shuffle on it; AISolve then undoes oppShuffleList
 * from the end, pushing a detour when a roll fails. Turns pass through StartTurn to RotateCube,
 * which animates the layer, updates the cubies' indices and pops the list after an undo. The AI's
 * last undo, or a solved cube in an AI game, sets _isFinish and opens the result.
 */
#include "versus/cube_ai_move.h"

#include <cmath>
#include <optional>

#include "bridge/native_protocol.h"
#include "core/cube_builder.h"
#include "core/cube_geometry.h"
#include "core/shuffle_string.h"
#include "core/solve_check.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/text_values.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "versus/ai_rules.h"
#include "versus/multi_progress.h"

namespace game {
namespace {

constexpr int kModelSize = 3;
constexpr int kLoss = 1;
constexpr float kTurnStep = 30.0f;
// Must fit kTurnStep: 3 steps of 30 degrees make the 90 of a quarter turn.
constexpr int kStepsPerQuarterTurn = 3;
// A turn takes about 3 x 0.02 = 0.06 seconds, less than the replay's 0.2 and the AI's shortest
// wait of 0.5, so one turn can settle before the next starts.
constexpr float kTurnStepSeconds = 0.02f;
// Twelve frames at 60 frames a second between the replay's turns.
constexpr float kReplayStepSeconds = 0.2f;

}  // namespace

void CubeAIMove::Awake() {
  RegisterMessage(native_methods::kOppMoveCube, [this](const std::string& text) { OppMoveCube(text); });
  RegisterMessage(native_methods::kOppItem, [this](const std::string& text) { OppItem(text); });
  RegisterMessage(native_methods::kOppSuccess, [this](const std::string& text) { OppSuccess(text); });
}

void CubeAIMove::Start() {
  _isCubesRotate = false;
  IsAIStart = false;
  _isFinish = false;
  const GameInPlay& game = CurrentGame(engine());
  if (game.style != eGameStyle_Multi) return;
  delayTime = Random().Range(0.5f, 2.0f);
  // The cube comes first, as the shuffle is replayed on its cubies.
  CreateOppCube(kModelSize);
  OppCubeSetting();
  if (game.againstAI) StartRoutine(AImoveActionCo());
}

void CubeAIMove::Update() {
  if (!_isCubesRotate) return;
  platform::GameObject* self = gameObject();
  self->Rotate(self->up(), kSpinDegreesPerSecond * engine().time().deltaTime());
}

void CubeAIMove::CreateOppCube(int num) {
  // A new number marks turns begun on the former cube as stale; RotateCube compares it after each
  // wait.
  ++model_;
  oppCubes = BuildMiniatureCube(engine(), OppCubeBlock, num);
  _isCubesRotate = true;
}

void CubeAIMove::OppCubeSetting() {
  const std::vector<std::string_view> fields =
      Split(hDataManager::getInstance(engine()).GetMultiData(CurrentGame(engine()).versusRow), ',');
  if (fields.size() < 5) {
    engine().log().Warning("versus", "the versus record has no shuffle; the opponent's cube stays solved");
    return;
  }
  shuffleData = std::string(fields[4]);
  // The shuffle is parsed only when the third field is a positive number; otherwise the list stays
  // as it was and an empty one replays nothing.
  if (ParseInt(fields[2]).value_or(0) > 0) oppShuffleList = ParseShuffleString(shuffleData, ShufflePieces::FromSecond);
  StartRoutine(OppCubeShuffle());
}

platform::Routine CubeAIMove::OppCubeShuffle() {
  // The list itself is kept: the AI undoes it from the end.
  const std::vector<int> codes = oppShuffleList;
  // The copy also protects this loop: the AI may push and pop the original during a wait, which
  // would invalidate its iterators.
  for (int code : codes) {
    co_await platform::WaitRealSeconds{kReplayStepSeconds};
    if (replayStopped_) co_return;
    StartTurn(code, true);
  }
}

platform::Routine CubeAIMove::AImoveActionCo() {
  co_await platform::WaitRealSeconds{kAiStartSeconds};
  AIMovingStart();
}

void CubeAIMove::AIMovingStart() {
  // One solver only: two would both undo the code at the end of the list.
  if (IsAIStart) return;
  IsAIStart = true;
  StartRoutine(AISolve());
}

// The replay and the AI stop at their next check; a turn under way still runs to its end.
void CubeAIMove::StopAIMove() {
  replayStopped_ = true;
  _isFinish = true;
}

platform::Routine CubeAIMove::AISolve() {
  while (true) {
    co_await platform::WaitRealSeconds{delayTime};
    if (_isFinish) co_return;
    delayTime = Random().Range(0.5f, 1.5f);
    // The upper bound is excluded, so rolls are 1 to 100: at 40 percent, 41 to 100 make a detour.
    const int roll = Random().Range(1, 101);
    const std::optional<float> gauge =
        _progressTime != nullptr ? std::optional<float>(_progressTime->gage) : std::nullopt;
    if (roll > AiSuccessPercent(gauge)) AddRandomShuffle();
    if (oppShuffleList.empty()) co_return;
    // The code stays in the list until RotateCube has finished the turn and pops it.
    if (const std::optional<int> inverse = InverseMoveCode(oppShuffleList.back())) StartTurn(*inverse, false);
    if (_isFinish) co_return;
    // The list still counts the code being undone, so a size of 1 means nothing is left after it.
    if (oppShuffleList.size() < 2) {
      // The AI's last undo has started: it has won.
      _isFinish = true;
      OpenResult();
      co_return;
    }
  }
}

void CubeAIMove::AddRandomShuffle() {
  const int group = Random().Range(1, 7);
  const int layer = Random().Range(1, 4);
  // The two codes cancel out, so a detour costs two steps: a list of 5 grows to 7 and is back at 5
  // after two undos.
  const auto [inverse, wrong] = DetourPair(group, layer);
  oppShuffleList.push_back(inverse);
  oppShuffleList.push_back(wrong);
}

// A code that cannot be decoded starts nothing. isShuffle is true for turns that are not undos and
// so must leave oppShuffleList alone.
void CubeAIMove::StartTurn(int code, bool isShuffle) {
  if (const std::optional<LayerTurn> turn = DecodeMoveCode(code)) StartRoutine(RotateCube(*turn, isShuffle, model_));
}

platform::Routine CubeAIMove::RotateCube(LayerTurn turn, bool isShuffle, int model) {
  // The cubies turn in OppCubeBlock's frame, about its centre at the origin.
  const platform::Quat step = platform::AngleAxis(kTurnStep, TurnAxisInCubeFrame(turn.axis, turn.direction));
  for (int stepsDone = 0; stepsDone < kStepsPerQuarterTurn; ++stepsDone) {
    for (const CubeData& cubie : oppCubes) {
      if (LayerAlong(turn.axis, cubie) != turn.layer) continue;
      // The same step applied to position and rotation makes the cubie circle the centre while
      // turning with its layer.
      cubie.cubeObject->SetLocalPosition(step * cubie.cubeObject->localPosition());
      cubie.cubeObject->SetLocalRotation(step * cubie.cubeObject->localRotation());
    }
    co_await platform::WaitRealSeconds{kTurnStepSeconds};
    // Checked before the cubies are touched again: after a swap, oppCubes holds those of another
    // cube.
    if (model != model_) co_return;
  }
  const float edge = kMiniatureScale / static_cast<float>(kModelSize);
  for (CubeData& cubie : oppCubes) {
    if (LayerAlong(turn.axis, cubie) != turn.layer) continue;
    Reindex(cubie, turn.axis, turn.direction, kModelSize);
    // Back exactly on the grid, so a long race never drifts.
    platform::GameObject& object = *cubie.cubeObject;
    // Rounds in units of a cubie's edge: with an edge of 0.1, a coordinate of 0.0987 becomes 0.1.
    object.SetLocalPosition(glm::round(object.localPosition() / edge) * edge);
    if (const std::optional<platform::Quat> snapped = NearestQuarterTurnRotation(object.localRotation())) {
      object.SetLocalRotation(*snapped);
    }
  }
  // An undo gives up its code only when complete; a turn cut short by a new cube pops nothing.
  if (!isShuffle && !oppShuffleList.empty()) oppShuffleList.pop_back();
  // Without the AI the result waits for the OppSuccess message instead.
  if (SuccessCheck() && CurrentGame(engine()).againstAI) {
    _isFinish = true;
    OpenResult();
  }
}

// Judges by the directions of the active stickers, not by the cubies' indices, so RotateCube calls
// it after snapping the rotations.
bool CubeAIMove::SuccessCheck() const {
  KindCompletion completion;
  for (const CubeData& cubie : oppCubes) {
    for (int kind = 1; kind <= kStickerKinds; ++kind) {
      const platform::GameObject* sticker = cubie.cubeObject->GetChild(kind);
      if (sticker != nullptr && sticker->activeSelf()) completion.Add(kind, sticker->forward());
    }
  }
  return completion.complete() == kAllKinds;
}

void CubeAIMove::OppMoveCube(const std::string& movekind) {
  const std::optional<int> code = ParseInt(movekind);
  if (!code) return engine().log().Warning("versus", "an opponent's move that is no number is ignored: " + movekind);
  // Passed as a shuffle turn so that the list is not popped.
  StartTurn(*code, true);
}

void CubeAIMove::OppItem(const std::string&) {
  for (platform::GameObject* child : OppCubeBlock->children()) engine().Destroy(child);
  // These entries point to the destroyed objects; CreateOppCube fills the list anew and raises
  // model_, which ends turns still waiting.
  oppCubes.clear();
  _isCubesRotate = false;
  gameObject()->SetRotation(platform::Quat{1.0f, 0.0f, 0.0f, 0.0f});
  CreateOppCube(kModelSize);
  // Leaves the new cube one turn away from solved.
  StartTurn(EncodeMoveCode(LayerTurn{TurnAxis::X, true, 1}), true);
}

void CubeAIMove::OppSuccess(const std::string&) {
  // A repeated message is ignored while both the result and its shine are showing.
  if (Showing(ResultObject) && Showing(_successShine)) return;
  OpenResult();
}

void CubeAIMove::OpenResult() {
  SetShown(ResultObject, true);
  // The result opens here only when the opponent has finished, which is the player's loss; the
  // callback may be unset.
  if (SetResultPopup) SetResultPopup(kLoss);
}

// Waits, rolls and detours all draw from here, so a source set in randomSource governs every
// choice of the AI.
platform::RandomSource& CubeAIMove::Random() { return randomSource != nullptr ? *randomSource : engine().random(); }

}  // namespace game
