#pragma once
// The player's cube: its cubies and touch tiles with their layer numbers,
// stepped and instant layer turns, the shuffle player with its pacing, the
// undo list, the solve checks and the home state. It knows nothing of what a
// turn means to the game: finished turns and shuffles go to its listener.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/cube_data.h"
#include "core/move_code.h"
#include "core/solve_check.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
struct Material;
}  // namespace platform

namespace game {

class CubeRigListener {
 public:
  virtual ~CubeRigListener() = default;
  // A turn of the shuffle player is about to start.
  virtual void OnShuffleTurnStarted() = 0;
  // The layers of one move ended their quarter turn and sit on the grid again,
  // a code each (one for a single layer); `isUndo` for turns that are not the
  // player's own (undo and shuffle turns).
  virtual void OnTurnFinished(std::span<const int> moveCodes, bool isUndo) = 0;
  // The shuffle player played its last turn (a skip does not end this way).
  virtual void OnShuffleFinished() = 0;
};

class CubeRig : public platform::Component {
 public:
  // --- Construction and home state ---------------------------------------------
  // The num^3 cubies in skin `skin`, and the touch tiles of cubeMaxSize.
  void CreateCube(int num, int skin);
  void SetCubeLineX(int listIdx, int value);
  void SetCubeLineY(int listIdx, int value);
  void SetCubeLineZ(int listIdx, int value);
  // Every cubie and touch tile goes at once, ready for a cube of another size.
  void DestroyCube();
  // The solved cube in its home orientation.
  void RestoreHomeState();
  // The whole cube facing the player again; its layers stay as they are.
  void FaceHome();

  std::vector<CubeData> cubes;
  std::vector<platform::Vec3> basicCubes;  // each cubie's home layer numbers
  std::vector<platform::Vec3> basicPos;
  std::vector<platform::Quat> basicRot;
  std::vector<CubeData> touchObj;
  platform::Material* originMat = nullptr;  // the cubie bodies' own material
  std::int32_t cubeMaxSize = 2;
  platform::GameObject* CubeBlock = nullptr;
  platform::GameObject* TouchCheckPrefabParent = nullptr;
  platform::GameObject* TouchCheckParent = nullptr;

  // --- Layer turns ----------------------------------------------------------------
  // Animated quarter turns, routines for this rig's StartRoutine: `speed`
  // degrees a step, 0.02 s of real time between steps.
  platform::Routine RotateXCube(int lineNum, int count, bool direction, int speed, int listIdx, bool isUndo);
  platform::Routine RotateYCube(int lineNum, int count, bool direction, int speed, int listIdx, bool isUndo);
  platform::Routine RotateZCube(int lineNum, int count, bool direction, int speed, int listIdx, bool isUndo);
  platform::Routine RotateCube(LayerTurn turn, int count, int speed, int listIdx, bool isUndo);
  // All the layers of one move turning together, reported once at the end.
  platform::Routine RotateLayers(LayerTurns turns, int count, int speed, int listIdx, bool isUndo);
  // A swipe's, a key's or an undo's quarter turn in three steps.
  void StartTurn(const LayerTurn& turn, bool isUndo);
  void StartTurns(const LayerTurns& turns, bool isUndo);
  // Instant quarter turns: nothing recorded, reported or flagged.
  void RotateXCube_MapTool(int lineNum, bool direction);
  void RotateYCube_MapTool(int lineNum, bool direction);
  void RotateZCube_MapTool(int lineNum, bool direction);
  void RotateCube_MapTool(const LayerTurn& turn);
  // Codes that do not decode are skipped.
  void ApplyMoveCodesInstantly(const std::vector<int>& codes);
  // Starts the inverse of the last recorded move, all its layers at once, and
  // returns their codes; nothing while a turn or shuffle runs or with no move recorded.
  std::optional<LayerTurns> UndoLastMove();
  void ClearMoves();

  std::vector<std::int32_t> moveList;  // the player's layer turns, for undo
  bool isTurning = false;

  // --- Shuffle player -------------------------------------------------------------
  // Plays `codes` as animated turns, slow at first and faster as it goes.
  void PlayShuffle(std::vector<std::int32_t> codes, int speed);
  platform::Routine MakeshuffleCube(int listIdx, int speed);
  platform::Routine ShuffleLater(int listIdx, int speed);
  // The rest of the shuffle at once: the cube ends as the animation would end it.
  void SkipShuffle();

  std::vector<std::int32_t> shuffleList;
  std::int32_t shuffleMoveCount = 0;  // drives the pacing
  float DelayTime = 0.0f;
  bool isShuffling = false;

  // --- Solve checks ----------------------------------------------------------------
  bool Mission_One_SuccessCheck() const;
  // Whether the cube meets the mission of play mode `gameStyle`.
  bool MissionMet(int gameStyle) const;

  CubeRigListener* listener = nullptr;

 private:
  KindSet CompleteKinds() const;
  // A layer's turn by `degrees`, in the frame of CubeBlock (the cubies' parent).
  platform::Quat LayerRotation(const LayerTurn& turn, float degrees) const;
  void RotateLayer(const LayerTurn& turn, float degrees);
  // Re-indexes the turned layer and puts its cubies exactly on the grid.
  void FinishLayer(const LayerTurn& turn);
  void SettleCubie(CubeData& cubie, const LayerTurn& turn);

  // How many of moveList's last codes each move took, oldest first; a list
  // that no longer adds up to moveList counts each code as its own move.
  std::vector<std::uint8_t> moveLayers_;
  // Local position in CubeBlock of the home place of each creation index.
  std::vector<platform::Vec3> homeLocalPositions_;
};

}  // namespace game
