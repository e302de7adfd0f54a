// Layer turns: animated turns as routines of a few steps, instant turns for
// replays, and what a finished player turn sets off.

#include "bridge/h_network_message.h"
#include "core/cube_geometry.h"
#include "core/game_manager.h"
#include "core/shuffle_string.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"

namespace game {
namespace {
// A turn at speed 30 takes three steps, so at least 0.06 seconds.
constexpr double kTurnStepSeconds = 0.02;
constexpr float kQuarterTurn = 90.0f;
}  // namespace

platform::Routine GameManager::RotateXCube(int lineNum, int count, bool direction, int speed, int listIdx,
                                           bool isUndo) {
  return RotateCube(LayerTurn{TurnAxis::X, direction, lineNum}, count, speed, listIdx, isUndo);
}

platform::Routine GameManager::RotateYCube(int lineNum, int count, bool direction, int speed, int listIdx,
                                           bool isUndo) {
  return RotateCube(LayerTurn{TurnAxis::Y, direction, lineNum}, count, speed, listIdx, isUndo);
}

platform::Routine GameManager::RotateZCube(int lineNum, int count, bool direction, int speed, int listIdx,
                                           bool isUndo) {
  return RotateCube(LayerTurn{TurnAxis::Z, direction, lineNum}, count, speed, listIdx, isUndo);
}

// Both count and speed are in degrees, speed being the angle per step. Speed should divide count
// evenly, because the last step is not shortened: 90 at 30 makes three steps. Passing isUndo as
// true skips FinishPlayerTurn, so the turn is neither recorded nor sent; undo and the normal
// shuffle rely on this.
platform::Routine GameManager::RotateCube(LayerTurn turn, int count, int speed, int listIdx, bool isUndo) {
  // Membership is decided by the layer numbers from before the turn: they
  // change only in the finishing step.
  for (int left = count; left > 0; left -= speed) {
    isTurnning = true;
    RotateLayer(turn, static_cast<float>(speed));
    co_await platform::WaitRealSeconds{kTurnStepSeconds};
    if (speed <= 0) break;  // a step that turns nothing would never finish
  }

  const int moveCode = EncodeMoveCode(turn);
  // Runs before the classic solve check, so a solving move is already in moveList when
  // SuccessCheck clears it.
  if (!isUndo) FinishPlayerTurn(moveCode);
  if (IsClassicPlay()) {
    SuccessCheck(true);
    // Outside the isUndo test, so in classic play shuffle and undo turns are logged too, and the
    // string replays everything done to the cube.
    AppendMoveCode(Store().stage_ShuffleData, moveCode);
  }
  FinishLayer(turn);
  isTurnning = false;
  // Started last, when the layer numbers are settled, because the next turn picks its cubies by
  // them.
  if (isShuffling) StartRoutine(ShuffleLater(listIdx + 1, speed));
}

// In multi style the move is sent whether or not the opponent is the AI. An unsolved cube starts
// the AI's hook after the player's move, and a solved one stops it.
void GameManager::FinishPlayerTurn(int moveCode) {
  moveList.push_back(moveCode);
  hDataManager& store = Store();
  if (store.gameStyle == eGameStyle_Stage) {
    if (hooks.stageMoveCountCheck) hooks.stageMoveCountCheck();
  } else if (store.gameStyle == eGameStyle_Multi) {
    const bool solved = SuccessCheck(true);
    if (store.bIsAI) {
      const auto& aiHook = solved ? hooks.stopOpponentAi : hooks.startOpponentAi;
      if (aiHook) aiHook();
    }
    hNetworkMessage::getInstance(engine()).JniMessage(MSG_MOVECUBE, moveCode);
  }
}

void GameManager::RotateXCube_MapTool(int lineNum, bool direction) {
  RotateCube_MapTool(LayerTurn{TurnAxis::X, direction, lineNum});
}

void GameManager::RotateYCube_MapTool(int lineNum, bool direction) {
  RotateCube_MapTool(LayerTurn{TurnAxis::Y, direction, lineNum});
}

void GameManager::RotateZCube_MapTool(int lineNum, bool direction) {
  RotateCube_MapTool(LayerTurn{TurnAxis::Z, direction, lineNum});
}

// Turns a layer in one go, with no waiting, recording or solve check. Renumbering inside the loop
// is harmless: each cubie is tested by its own number along the turning axis, and a turn about
// that axis leaves this number unchanged.
void GameManager::RotateCube_MapTool(const LayerTurn& turn) {
  const platform::Quat quarter = LayerRotation(turn, kQuarterTurn);
  for (CubeData& cubie : cubes) {
    if (LayerAlong(turn.axis, cubie) != turn.layer) continue;
    platform::GameObject& object = *cubie.cubeObject;
    object.SetLocalPosition(quarter * object.localPosition());
    object.SetLocalRotation(quarter * object.localRotation());
    SettleCubie(cubie, turn);
  }
}

// A code that does not decode is passed over and the rest still apply, whereas the animated
// shuffle stops at it.
void GameManager::ApplyMoveCodesInstantly(const std::vector<int>& codes) {
  for (int code : codes) {
    if (const std::optional<LayerTurn> turn = DecodeMoveCode(code)) RotateCube_MapTool(*turn);
  }
}

platform::Quat GameManager::LayerRotation(const LayerTurn& turn, float degrees) const {
  // The axis comes from the touch-tile set, whose right, up and forward are the
  // cube's axes; the cubies turn in the cube block's frame, about its centre.
  const platform::Vec3 cubeAxis = TurnAxisInCubeFrame(turn.axis, turn.direction);
  const platform::GameObject* frame = TouchCheckParent != nullptr ? TouchCheckParent : CubeBlock;
  if (frame == nullptr || CubeBlock == nullptr) return platform::AngleAxis(degrees, cubeAxis);
  // Takes the axis from the tile frame to world space and then into the block's local space, where
  // the cubies are rotated. If both frames have the same rotation, the result is cubeAxis itself.
  const platform::Vec3 blockAxis = glm::inverse(CubeBlock->rotation()) * (frame->rotation() * cubeAxis);
  return platform::AngleAxis(degrees, blockAxis);
}

// Called once per animation step and leaves layer numbers alone, so all steps of a turn pick the
// same cubies. Multiplying the step from the left turns a cubie about the block's axes and not its
// own.
void GameManager::RotateLayer(const LayerTurn& turn, float degrees) {
  const platform::Quat step = LayerRotation(turn, degrees);
  for (const CubeData& cubie : cubes) {
    if (LayerAlong(turn.axis, cubie) != turn.layer) continue;
    platform::GameObject& object = *cubie.cubeObject;
    object.SetLocalPosition(step * object.localPosition());
    object.SetLocalRotation(step * object.localRotation());
  }
}

void GameManager::FinishLayer(const LayerTurn& turn) {
  for (CubeData& cubie : cubes) {
    if (LayerAlong(turn.axis, cubie) == turn.layer) SettleCubie(cubie, turn);
  }
}

// Renumbers first, because the new numbers choose the resting place. Using the recorded position
// and a snapped rotation removes the rounding error that the small steps build up, which would
// otherwise grow with each turn.
void GameManager::SettleCubie(CubeData& cubie, const LayerTurn& turn) {
  Reindex(cubie, turn.axis, turn.direction, cubeMaxSize);
  platform::GameObject& object = *cubie.cubeObject;
  const std::optional<int> home = HomeIndex(cubie.lineX, cubie.lineY, cubie.lineZ, cubeMaxSize);
  // Without a matching home entry the cubie keeps the position the rotation gave it.
  if (home && static_cast<std::size_t>(*home) < homeLocalPositions_.size()) {
    object.SetLocalPosition(homeLocalPositions_[static_cast<std::size_t>(*home)]);
  }
  if (const std::optional<platform::Quat> snapped = NearestQuarterTurnRotation(object.localRotation())) {
    object.SetLocalRotation(*snapped);
  } else {
    // If no quarter-turn rotation is found, restoring unit length at least stops repeated products
    // from distorting the quaternion.
    object.SetLocalRotation(glm::normalize(object.localRotation()));
  }
}

// A range test, so the Simul styles must keep consecutive values with no other style between them.
bool GameManager::IsClassicPlay() {
  const int style = Store().gameStyle;
  return style >= eGameStyle_Simul_1 && style <= eGameStyle_Simul_8;
}

}  // namespace game
