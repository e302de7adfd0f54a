/*
 * Builds the cube and turns its layers, keeping each cubie's transform in step with its layer
 * numbers. An animated turn runs through RotateLayers, which rotates the layers in steps, settles
 * the cubies on the grid, records the move and tells the listener; an undo sends the inverse
 * through the same routine unrecorded. A shuffle chains MakeshuffleCube, RotateLayers and
 * ShuffleLater until shuffleList runs out, while SkipShuffle applies the list at once. Settling
 * and restoring rely on the home state that CreateCube stores.
 */
#include "core/cube_rig.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "core/cube_builder.h"
#include "core/cube_geometry.h"
#include "platform/engine.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr double kTurnStepSeconds = 0.02;
constexpr float kQuarterTurn = 90.0f;
// The same angle in whole degrees, since RotateLayers counts down in ints.
constexpr int kQuarterTurnDegrees = 90;
// Degrees per step: 90 / 30 makes three steps of 0.02 s, so a turn takes about 0.06 s.
constexpr int kSwipeTurnSpeed = 30;
constexpr float kPausedTimeScale = 0.005f;

// Pause after the n-th finished shuffle turn, in frames at 60 per second.
float ShuffleDelay(int finishedTurns) {
  // The pauses shrink so that a long shuffle speeds up: after turn 1, turns 2 to 4, 5 to 9, 10 to
  // 19, then none.
  if (finishedTurns <= 1) return 0.4f;
  if (finishedTurns <= 4) return 0.3f;
  if (finishedTurns <= 9) return 0.2f;
  if (finishedTurns <= 19) return 0.1f;
  return 0.0f;
}

// The member pointer chooses which layer number to write; an index outside the list is ignored.
void SetLine(std::vector<CubeData>& cubes, int listIdx, std::int32_t CubeData::*line, int value) {
  if (listIdx >= 0 && listIdx < static_cast<int>(cubes.size())) cubes[static_cast<std::size_t>(listIdx)].*line = value;
}

}  // namespace

// --- Construction and home state ------------------------------------------------

void CubeRig::CreateCube(int num, int skin) {
  platform::Engine& host = engine();
  if (num > 0) {
    // The whole cube has edge 1 whatever its size: 4 layers give cubies of 0.25.
    const float edge = 1.0f / static_cast<float>(num);
    BuildCubies(host, kCubieTemplate + std::to_string(skin), CubeBlock, num, edge,
                [this](GameObject& cubie, int x, int y, int z) {
                  if (GameObject* body = cubie.GetChild(kBodyChild)) {
                    if (auto* renderer = body->GetComponent<platform::MeshRenderer>()) originMat = renderer->material;
                  }
                  // These three lists grow together, so one index means the same cubie in each;
                  // SettleCubie looks up home places by this creation order.
                  basicCubes.emplace_back(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
                  cubes.emplace_back(&cubie, x, y, z);
                  homeLocalPositions_.push_back(cubie.localPosition());
                });
  }

  // A size without a touch-tile template gets no tiles rather than a crash.
  TouchCheckParent = host.Instantiate(kTouchTemplate + std::to_string(cubeMaxSize), TouchCheckPrefabParent);
  if (TouchCheckParent != nullptr) {
    for (GameObject* tile : TouchCheckParent->children()) {
      if (const auto* data = tile->GetComponent<touchCheckData>()) {
        touchObj.emplace_back(tile, data->Xdata, data->Ydata, data->Zdata);
      }
    }
  }

  // DestroyCube leaves these two lists filled, so they are emptied before the new cube's pose is
  // read.
  basicPos.clear();
  basicRot.clear();
  if (CubeBlock == nullptr) return;
  for (const GameObject* child : CubeBlock->children()) {
    basicPos.push_back(child->position());
    basicRot.push_back(child->rotation());
  }
}

void CubeRig::DestroyCube() {
  platform::Engine& host = engine();
  // Off their parents at once: a new cube's home state is read from CubeBlock's
  // children before the old ones are gone at the end of the frame.
  for (const CubeData& cubie : cubes) {
    cubie.cubeObject->SetParent(nullptr);
    host.Destroy(cubie.cubeObject);
  }
  if (TouchCheckParent != nullptr) {
    TouchCheckParent->SetParent(nullptr);
    host.Destroy(TouchCheckParent);
    TouchCheckParent = nullptr;
  }
  cubes.clear();
  basicCubes.clear();
  touchObj.clear();
  homeLocalPositions_.clear();
}

void CubeRig::SetCubeLineX(int listIdx, int value) { SetLine(cubes, listIdx, &CubeData::lineX, value); }
void CubeRig::SetCubeLineY(int listIdx, int value) { SetLine(cubes, listIdx, &CubeData::lineY, value); }
void CubeRig::SetCubeLineZ(int listIdx, int value) { SetLine(cubes, listIdx, &CubeData::lineZ, value); }

// The stored positions and rotations are world values, so the parents are turned back first; doing
// that afterwards would carry the cubies away again. Index i has to mean the same cubie among
// CubeBlock's children and in cubes.
void CubeRig::RestoreHomeState() {
  FaceHome();
  if (CubeBlock == nullptr) return;
  // The shortest of the three sets the limit, so none is read past its end.
  const std::size_t count =
      std::min({static_cast<std::size_t>(CubeBlock->childCount()), basicPos.size(), cubes.size()});
  for (std::size_t i = 0; i < count; ++i) {
    GameObject* child = CubeBlock->children()[i];
    child->SetPosition(basicPos[i]);
    child->SetRotation(basicRot[i]);
    if (i < basicCubes.size()) {
      const Vec3 home = basicCubes[i];
      cubes[i].lineX = static_cast<int>(home.x);
      cubes[i].lineY = static_cast<int>(home.y);
      cubes[i].lineZ = static_cast<int>(home.z);
    }
  }
}

void CubeRig::FaceHome() {
  if (TouchCheckParent != nullptr) TouchCheckParent->SetLocalRotation(platform::IdentityQuat());
  if (CubeBlock != nullptr) CubeBlock->SetLocalRotation(platform::IdentityQuat());
}

// --- Layer turns ------------------------------------------------------------------

platform::Routine CubeRig::RotateXCube(int lineNum, int count, bool direction, int speed, int listIdx, bool isUndo) {
  return RotateCube(LayerTurn{TurnAxis::X, direction, lineNum}, count, speed, listIdx, isUndo);
}

platform::Routine CubeRig::RotateYCube(int lineNum, int count, bool direction, int speed, int listIdx, bool isUndo) {
  return RotateCube(LayerTurn{TurnAxis::Y, direction, lineNum}, count, speed, listIdx, isUndo);
}

platform::Routine CubeRig::RotateZCube(int lineNum, int count, bool direction, int speed, int listIdx, bool isUndo) {
  return RotateCube(LayerTurn{TurnAxis::Z, direction, lineNum}, count, speed, listIdx, isUndo);
}

platform::Routine CubeRig::RotateCube(LayerTurn turn, int count, int speed, int listIdx, bool isUndo) {
  return RotateLayers(OneLayer(turn), count, speed, listIdx, isUndo);
}

// Turns the layers together by `speed` degrees a step, then makes the result exact. `speed` has to
// divide `count` for the steps to add up to it: 90 at 30 gives three. `listIdx` matters only
// during a shuffle.
platform::Routine CubeRig::RotateLayers(LayerTurns turns, int count, int speed, int listIdx, bool isUndo) {
  // `turns` is a by-value parameter, so the coroutine keeps its own copy and this span stays valid
  // across the waits.
  const std::span<const LayerTurn> layers(turns.turns.data(), std::min(turns.count, turns.turns.size()));
  // Membership is decided by the layer numbers from before the turn: they
  // change only in the finishing step.
  for (int left = count; left > 0; left -= speed) {
    isTurning = true;
    for (const LayerTurn& turn : layers) RotateLayer(turn, static_cast<float>(speed));
    co_await platform::WaitRealSeconds{kTurnStepSeconds};
    if (speed <= 0) break;  // a step that turns nothing would never finish
  }

  std::array<int, kMaxMoveLayers> codes{};
  for (std::size_t i = 0; i < layers.size(); ++i) {
    codes[i] = EncodeMoveCode(layers[i]);
    // A turn about one axis keeps every cubie's number along it: the layers settle one by one.
    FinishLayer(layers[i]);
  }
  // moveList is flat, one code per layer; moveLayers_ holds how many codes make up each move, so
  // that a two-layer turn is undone as a whole.
  if (!isUndo && !layers.empty()) {
    moveList.insert(moveList.end(), codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(layers.size()));
    moveLayers_.push_back(static_cast<std::uint8_t>(layers.size()));
  }
  // Cleared before the listener is called, so an UndoLastMove made from there does not meet a turn
  // in progress.
  isTurning = false;
  if (listener != nullptr) listener->OnTurnFinished(std::span<const int>(codes.data(), layers.size()), isUndo);
  if (isShuffling) StartRoutine(ShuffleLater(listIdx + 1, speed));
}

void CubeRig::StartTurn(const LayerTurn& turn, bool isUndo) { StartTurns(OneLayer(turn), isUndo); }

void CubeRig::StartTurns(const LayerTurns& turns, bool isUndo) {
  StartRoutine(RotateLayers(turns, kQuarterTurnDegrees, kSwipeTurnSpeed, 0, isUndo));
}

void CubeRig::RotateXCube_MapTool(int lineNum, bool direction) {
  RotateCube_MapTool(LayerTurn{TurnAxis::X, direction, lineNum});
}

void CubeRig::RotateYCube_MapTool(int lineNum, bool direction) {
  RotateCube_MapTool(LayerTurn{TurnAxis::Y, direction, lineNum});
}

void CubeRig::RotateZCube_MapTool(int lineNum, bool direction) {
  RotateCube_MapTool(LayerTurn{TurnAxis::Z, direction, lineNum});
}

// Makes the quarter turn in one go, with no wait, no entry in moveList and no call to the
// listener.
void CubeRig::RotateCube_MapTool(const LayerTurn& turn) {
  const platform::Quat quarter = LayerRotation(turn, kQuarterTurn);
  for (CubeData& cubie : cubes) {
    if (LayerAlong(turn.axis, cubie) != turn.layer) continue;
    GameObject& object = *cubie.cubeObject;
    object.SetLocalPosition(quarter * object.localPosition());
    object.SetLocalRotation(quarter * object.localRotation());
    SettleCubie(cubie, turn);
  }
}

void CubeRig::ApplyMoveCodesInstantly(const std::vector<int>& codes) {
  for (int code : codes) {
    // A code that does not decode is passed over and the rest still apply.
    if (const std::optional<LayerTurn> turn = DecodeMoveCode(code)) RotateCube_MapTool(*turn);
  }
}

// Takes the last move off the record and starts its inverse. After moves of 1, 2 and 2 layers
// moveList holds five codes: the undo reads those at indices 3 and 4 and leaves three. The
// returned turns have been started, not finished.
std::optional<LayerTurns> CubeRig::UndoLastMove() {
  if (isTurning || isShuffling || moveList.empty()) return std::nullopt;
  std::size_t recorded = 0;
  for (const std::uint8_t layers : moveLayers_) recorded += layers;
  if (recorded != moveList.size()) {
    engine().log().Info("cube", "the undo list was changed outside its moves; each layer is undone alone");
    moveLayers_.assign(moveList.size(), 1);
  }
  const std::size_t layers = std::min<std::size_t>(moveLayers_.back(), kMaxMoveLayers);
  moveLayers_.pop_back();
  LayerTurns inverse;
  for (std::size_t i = moveList.size() - layers; i < moveList.size(); ++i) {
    if (const std::optional<int> code = InverseMoveCode(moveList[i]))
      inverse.turns[inverse.count++] = *DecodeMoveCode(*code);
  }
  moveList.resize(moveList.size() - layers);
  if (inverse.count == 0) return std::nullopt;
  // Passing true keeps the inverse out of moveList; recorded, it would make the next undo redo
  // this move.
  StartTurns(inverse, true);
  return inverse;
}

void CubeRig::ClearMoves() {
  moveList.clear();
  moveLayers_.clear();
}

platform::Quat CubeRig::LayerRotation(const LayerTurn& turn, float degrees) const {
  // The axis comes from the touch-tile set, whose right, up and forward are the
  // cube's axes; the cubies turn in the cube block's frame, about its centre.
  const Vec3 cubeAxis = TurnAxisInCubeFrame(turn.axis, turn.direction);
  const GameObject* frame = TouchCheckParent != nullptr ? TouchCheckParent : CubeBlock;
  if (frame == nullptr || CubeBlock == nullptr) return platform::AngleAxis(degrees, cubeAxis);
  // The frame's rotation takes the axis to world space and the block's inverse brings it into the
  // space of the cubies' local transforms. When both are rotated alike, the two cancel out.
  const Vec3 blockAxis = glm::inverse(CubeBlock->rotation()) * (frame->rotation() * cubeAxis);
  return platform::AngleAxis(degrees, blockAxis);
}

// Leaves the layer numbers alone, so each step of a turn picks the same cubies.
void CubeRig::RotateLayer(const LayerTurn& turn, float degrees) {
  const platform::Quat step = LayerRotation(turn, degrees);
  for (const CubeData& cubie : cubes) {
    if (LayerAlong(turn.axis, cubie) != turn.layer) continue;
    GameObject& object = *cubie.cubeObject;
    object.SetLocalPosition(step * object.localPosition());
    object.SetLocalRotation(step * object.localRotation());
  }
}

void CubeRig::FinishLayer(const LayerTurn& turn) {
  for (CubeData& cubie : cubes) {
    if (LayerAlong(turn.axis, cubie) == turn.layer) SettleCubie(cubie, turn);
  }
}

// Reindex comes first because the new numbers choose the slot: in a 3-cube (1, 2, 3) gives ((3 -
// 1) * 3 + 1) * 3 + 0 = 21. The position is copied from that slot, so rounding from the steps does
// not build up.
void CubeRig::SettleCubie(CubeData& cubie, const LayerTurn& turn) {
  Reindex(cubie, turn.axis, turn.direction, cubeMaxSize);
  GameObject& object = *cubie.cubeObject;
  const std::optional<int> home = HomeIndex(cubie.lineX, cubie.lineY, cubie.lineZ, cubeMaxSize);
  if (home && static_cast<std::size_t>(*home) < homeLocalPositions_.size()) {
    object.SetLocalPosition(homeLocalPositions_[static_cast<std::size_t>(*home)]);
  }
  if (const std::optional<platform::Quat> snapped = NearestQuarterTurnRotation(object.localRotation())) {
    object.SetLocalRotation(*snapped);
  } else {
    // Not near a quarter-turn orientation: the rotation is kept and only brought back to unit
    // length.
    object.SetLocalRotation(glm::normalize(object.localRotation()));
  }
}

// --- Shuffle player -------------------------------------------------------------

void CubeRig::PlayShuffle(std::vector<std::int32_t> codes, int speed) {
  shuffleList = std::move(codes);
  if (!shuffleList.empty()) StartRoutine(MakeshuffleCube(0, speed));
}

// Starts one shuffle code and ends. RotateLayers starts ShuffleLater when that turn is done, which
// comes back here with the next index; an index at the list's length ends the shuffle.
platform::Routine CubeRig::MakeshuffleCube(int listIdx, int speed) {
  do {
    // Real-time waits go on during a pause, so the time scale is polled to hold the next turn
    // until play resumes.
    co_await platform::WaitRealSeconds{0.0};
  } while (engine().time().timeScale() < kPausedTimeScale);

  if (listIdx < static_cast<int>(shuffleList.size())) {
    if (listener != nullptr) listener->OnShuffleTurnStarted();
    isShuffling = true;
    // A code that does not decode stops the shuffle here; skip still completes it.
    if (const std::optional<LayerTurn> turn = DecodeMoveCode(shuffleList[static_cast<std::size_t>(listIdx)])) {
      // Passed as an undo so that shuffle turns stay out of moveList and UndoLastMove cannot take
      // them back.
      StartRoutine(RotateCube(*turn, kQuarterTurnDegrees, speed, listIdx, true));
    }
    co_return;
  }
  isShuffling = false;
  if (listener != nullptr) listener->OnShuffleFinished();
}

platform::Routine CubeRig::ShuffleLater(int listIdx, int speed) {
  ++shuffleMoveCount;
  DelayTime = ShuffleDelay(shuffleMoveCount);
  // With a frame of 1/60 s the factor is 1 and a DelayTime of 0.4 waits 0.4 s; at 1/30 s it waits
  // 0.8 s.
  co_await platform::WaitRealSeconds{static_cast<double>(DelayTime * engine().time().deltaTime() * 60.0f)};
  StartRoutine(MakeshuffleCube(listIdx, speed));
}

// Routines stop first, so a half-done turn cannot go on once the cubies are home. The whole list
// is then applied from home, not just what was left, so the end state is the same whenever the
// skip comes. No listener method is called.
void CubeRig::SkipShuffle() {
  StopAllRoutines();
  RestoreHomeState();
  ApplyMoveCodesInstantly(shuffleList);
  isTurning = false;
  isShuffling = false;
}

// --- Solve checks ----------------------------------------------------------------

KindSet CubeRig::CompleteKinds() const {
  KindCompletion completion;
  if (CubeBlock == nullptr) return completion.complete();
  // A sticker's child index is its kind. Only active stickers count, each adding the direction it
  // faces.
  for (const GameObject* cubie : CubeBlock->children()) {
    for (int kind = 1; kind <= kStickerKinds; ++kind) {
      const GameObject* sticker = cubie->GetChild(kind);
      if (sticker != nullptr && sticker->activeSelf()) completion.Add(kind, sticker->forward());
    }
  }
  return completion.complete();
}

bool CubeRig::Mission_One_SuccessCheck() const { return CompleteKinds() == kAllKinds; }

bool CubeRig::MissionMet(int gameStyle) const { return OtherMissionMet(gameStyle, CompleteKinds()); }

}  // namespace game
