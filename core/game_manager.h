#pragma once
// The play screen's controller. One component, split into files by slice:
//   game_manager_construction.cpp  building the cube, home state, orientation reset
//   game_manager_turns.cpp         animated and instant layer turns
//   game_manager_shuffle.cpp       shuffle generator, player, pacing, skip
//   game_manager_undo.cpp          undo of the player's moves
//   game_manager_solve_check.cpp   solve and mission checks
//   play/game_manager_gestures.cpp  the per-frame handler: back key, swipes, drags, zoom, twist
//   play/game_manager_flow.cpp      creation and set-up steps, stage move allowance, resume
//   play/game_manager_item.cpp      the hint item and its shine
//   play/game_manager_tutorial.cpp  the tutorial's step routines
//   play/game_manager_saved_cubes.cpp  the classic resume and the hand-over on leaving
//   play/game_manager_map_tool.cpp     the map tool: saved layouts and mass-produced cases
// Scene references (CubeBlock, _returnBt ...) are set by the scene builder.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/cube_data.h"
#include "core/move_code.h"
#include "core/solve_check.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/routine.h"
#include "play/play_screen_actions.h"

namespace platform {
class Button;
class Camera;
class GameObject;
struct Material;
}  // namespace platform

namespace game {

class hDataManager;
class TimerText;
enum class TouchFace;

// Consequences of turns, shuffles and solves that belong to other parts of the
// play screen (move allowance, HUD timer, AI opponent, race display, tutorial,
// map tool). Each does nothing while unset.
struct GameManagerHooks {
  std::function<void()> stageMoveCountCheck;  // stage play, after each player turn
  std::function<void()> stopTimer;
  std::function<void()> startOpponentAi;
  std::function<void()> stopOpponentAi;
  std::function<void()> endVersusProgress;  // the race display's end mark
  // Shows the first tutorial hand and starts the tutorial at its step 1.
  std::function<void()> startTutorial;
  // Starts again the routine of a running tutorial step after a skip stopped it.
  std::function<void(int step)> restartTutorialStep;
  std::function<void()> saveCubeData;  // the map tool's writer, after a test shuffle
};

class GameManager : public platform::Component {
 public:
  // --- Cube model and construction -----------------------------------------
  void CreateCube(int num);
  void CreateOppCube(int num);
  void SetCubeLineX(int listIdx, int value);
  void SetCubeLineY(int listIdx, int value);
  void SetCubeLineZ(int listIdx, int value);
  // Button handler of _returnBt: the whole cube back to its home orientation.
  void PositionReset();
  // The solved cube in its home orientation.
  void RestoreHomeState();

  std::vector<CubeData> cubes;
  std::vector<platform::Vec3> basicCubes;
  std::vector<platform::Vec3> basicPos;
  std::vector<platform::Quat> basicRot;
  std::vector<CubeData> touchObj;
  std::vector<CubeData> oppCubes;
  platform::Material* originMat = nullptr;
  platform::Material* testMat = nullptr;
  std::int32_t cubeMaxSize = 2;
  platform::GameObject* CubeBlock = nullptr;
  platform::GameObject* OppCubeBlock = nullptr;
  platform::GameObject* TouchCheckPrefabParent = nullptr;
  platform::GameObject* TouchCheckParent = nullptr;
  platform::Button* _returnBt = nullptr;

  // --- Layer turns ---------------------------------------------------------------
  // Animated quarter turns: routines for StartRoutine. `speed` degrees a step,
  // 0.02 s of real time between steps.
  platform::Routine RotateXCube(int lineNum, int count, bool direction, int speed, int listIdx, bool isUndo);
  platform::Routine RotateYCube(int lineNum, int count, bool direction, int speed, int listIdx, bool isUndo);
  platform::Routine RotateZCube(int lineNum, int count, bool direction, int speed, int listIdx, bool isUndo);
  platform::Routine RotateCube(LayerTurn turn, int count, int speed, int listIdx, bool isUndo);
  // Instant quarter turns: nothing recorded, checked or flagged.
  void RotateXCube_MapTool(int lineNum, bool direction);
  void RotateYCube_MapTool(int lineNum, bool direction);
  void RotateZCube_MapTool(int lineNum, bool direction);
  void RotateCube_MapTool(const LayerTurn& turn);
  // Applies every code instantly in order; codes that do not decode are skipped.
  void ApplyMoveCodesInstantly(const std::vector<int>& codes);

  std::vector<std::int32_t> moveList;
  bool isTurnning = false;

  // --- Shuffle and undo --------------------------------------------------------
  std::string MakeshuffleCount(int size, int shuffleNum);
  platform::Routine MakeshuffleCube(int listIdx, int speed);
  platform::Routine ShuffleLater(int listIdx, int speed);
  platform::Routine TestShuffle(int listIdx, int speed);
  void ShuffleBt();
  void SkipBt();
  void UndoBt();

  std::vector<std::int32_t> shuffleList;
  std::string shuffleData;
  std::string stageData;
  std::int32_t shuffleTimes = 0;
  std::int32_t shuffleMoveCount = 0;
  float DelayTime = 0.0f;
  bool isShuffling = false;
  bool isItem = false;
  platform::GameObject* _SkipObject = nullptr;
  std::int32_t stageNum = 1;
  std::int32_t roundMove = 100;
  std::int32_t star1Move = 10;
  std::int32_t star2Move = 30;
  std::int32_t star3Move = 50;

  // --- Solve detection and missions ----------------------------------------------
  bool SuccessCheck(bool isSound);
  bool Mission_One_SuccessCheck();
  bool OtherMissionSuccessCheck();

  platform::GameObject* SuccessShine = nullptr;

  // --- Saved cubes ---------------------------------------------------------------
  // Replays shuffleList instantly: a resumed classic cube.
  void SimulLoadCube();
  // Before a classic game is left: a shuffle still running counts as complete.
  void Simul_RetryCall();

  // --- Map tool (developer build) -------------------------------------------------
  // Writes the cube's layout to "N_shuffleTimes.csv".
  void SaveBt();
  // Reads saveFileName + ".csv" onto the cube already built; a file that does
  // not fit this cube changes nothing.
  void LoadCubeData();
  // One case: a fresh shuffle of shuffleTimes moves applied at once, then SaveCubeData.
  void MakeBt();
  platform::Routine MakeFunc();
  // Keeps a case whose layout is new, then walks on to the next case, length or size.
  platform::Routine SaveCubeData();

  std::string saveFileName;
  std::int32_t saveNumber = 1;
  std::int32_t makeCaseCount = 1;
  std::vector<std::string> maptoolCheck;

  // --- Shared with the gestures and the tutorial -----------------------------------
  std::int32_t tutorialStep = 0;  // 0 when no tutorial runs
  GameManagerHooks hooks;

  // --- Touch gestures (play/game_manager_gestures.cpp) ---------------------------
  // Same-face swipes from _lastPick to _currentPick: start the turn the face's check picks.
  void CheckTurnDirectionFront();
  void CheckTurnDirectionBack();
  void CheckTurnDirectionLeft();
  void CheckTurnDirectionRight();
  void CheckTurnDirectionTop();
  void CheckTurnDirectionBottom();
  // Narrows (ZoomOut) or widens (ZoomIn) the main camera's view, within 30 ... 80 degrees.
  void ZoomOut(float deltaDistance);
  void ZoomIn(float deltaDistance);
  // Turns the whole cube about the viewing axis, counter-clockwise (left) or clockwise.
  void TwoTouchRotateLeft(float deltaMove, float deltaDistance);
  void TwoTouchRotateRight(float deltaMove, float deltaDistance);

  static constexpr float kTopBand = 0.78f;     // swipes above this share of the height do nothing
  static constexpr float kBottomBand = 0.09f;  // nor below this one
  static constexpr float kNarrowestView = 30.0f;
  static constexpr float kWidestView = 80.0f;

  CubeData _lastPick;  // no tile object: none
  CubeData _currentPick;
  std::optional<platform::RaycastHit> hit;
  platform::Vec2 _lastTouchPos{0.0f};
  bool isSingleTouch = true;
  bool isOutTouch = false;
  bool isScaleTouch = false;
  bool isRotateTouch = false;
  float OldTouchDistance = 0.0f;
  float NowTouchDistance = 0.0f;
  std::array<platform::Vec2, 2> OldTouchPos{};
  platform::Camera* mainCamera = nullptr;  // the engine's main camera when unset
  // Screens and popups the back key and the input gate look at.
  platform::GameObject* PauseObject = nullptr;
  platform::GameObject* _ExitPopup = nullptr;
  platform::GameObject* _RetryPopup = nullptr;
  platform::GameObject* _pauseBt = nullptr;
  platform::GameObject* shopObject = nullptr;
  platform::GameObject* goldBuyObject = nullptr;
  platform::GameObject* _goldBuyPopup = nullptr;
  platform::GameObject* _itemBuyPopup = nullptr;
  platform::GameObject* ResultObject = nullptr;
  platform::GameObject* _ReviewObject = nullptr;
  platform::GameObject* ContinuePopup = nullptr;
  platform::GameObject* _helpManager = nullptr;  // a help popup shows while a child of it is active
  platform::GameObject* _SimulCubeTypeObject = nullptr;
  PlayScreenActions screens;

  // --- Play flow (play/game_manager_flow.cpp, play/game_manager_item.cpp) ----------
  platform::Routine StageSetting();
  platform::Routine MultiSetting();
  // Stage play, after each player turn: the move allowance and the continue offer.
  void StageMoveCountCheck();
  void ItemBt();
  platform::Routine ItemDelay();
  platform::Routine ItemShineAppear();
  platform::Routine ItemShineDisAppear();
  // The native layer calls it by name when the app returns to the foreground.
  void onResumeCheck();

  platform::GameObject* timerObject = nullptr;
  TimerText* timer = nullptr;
  platform::GameObject* SingleObject = nullptr;
  platform::GameObject* MultiObject = nullptr;
  platform::GameObject* StageImg = nullptr;
  platform::GameObject* SimulImg = nullptr;
  platform::GameObject* _hintItembt = nullptr;
  platform::GameObject* _helpBt = nullptr;
  platform::GameObject* ItemShineImg = nullptr;
  platform::GameObject* ResultPopup = nullptr;

  // --- Tutorial (play/game_manager_tutorial.cpp) ------------------------------------
  // Shows the first hand and starts step 1.
  void StartTutorial();
  platform::Routine tutorialStepOne();
  platform::Routine tutorialStepTwo();
  platform::Routine tutorialStepThree();

  platform::GameObject* _TutorialStepOneHand = nullptr;
  platform::GameObject* _TutorialStepTwoObj = nullptr;
  platform::GameObject* _TutorialStepThreeObj = nullptr;
  platform::GameObject* _TutorialStepFourObj = nullptr;

  // The scene's creation step: ads, the timer, the music, the seams of this screen.
  void CreationStep();
  // The set-up step, once before the first frame: builds the cube and sets up the mode's game.
  void SetUpStep();

 protected:
  // The per-frame gesture handler.
  void Update() override;

 private:
  hDataManager& Store();
  bool IsClassicPlay();
  // A layer's turn by `degrees`, in the frame of CubeBlock (the cubies' parent).
  platform::Quat LayerRotation(const LayerTurn& turn, float degrees) const;
  void RotateLayer(const LayerTurn& turn, float degrees);
  // Re-indexes the turned layer and puts its cubies exactly on the grid.
  void FinishLayer(const LayerTurn& turn);
  void SettleCubie(CubeData& cubie, const LayerTurn& turn);
  void FinishPlayerTurn(int moveCode);
  void EndShuffle();
  // The record text's head: stageNum, size, roundMove, shuffleNum, star1..3Move, each with ",".
  std::string RecordHead(int size, int shuffleNum) const;
  // Clears the last shuffle and, for shuffleTimes > 0, generates a new one into shuffleList.
  void MakeFreshShuffle();
  // The map tool's move to the next size: every cubie and touch tile goes, a new cube is built.
  void RebuildCube(int size);
  // The first tutorial of classic play, once per player.
  void StartFirstClassicTutorial();
  KindSet CompleteKinds() const;

  // Gestures.
  void HandleBackKey();
  platform::Camera* ViewCamera() const;
  void OneFingerHandling();
  void TwoFingerHandling();
  bool InSwipeBand(float y) const;
  void SwipeReached(platform::Vec2 pointer);
  void CheckTurnDirection(TouchFace face);
  void StartSwipeTurn(const std::optional<LayerTurn>& turn);
  void DragWholeCube(platform::Vec2 pointer);
  void RotateWholeCube(platform::Vec3 axis, float degrees);
  void Twist(float deltaMove, float deltaDistance, float sense);
  const CubeData* TileOwning(const platform::GameObject* colliderObject) const;
  void Highlight(const CubeData& tile);
  void RestoreBodies();
  static void SetBodyMaterial(const CubeData& cubie, platform::Material* material);
  // Flow and tutorial.
  void SendStarCheck();
  void RestartTutorialStep(int step);

  hDataManager* store_ = nullptr;
  // Local position in CubeBlock of the home place of each creation index.
  std::vector<platform::Vec3> homeLocalPositions_;
};

}  // namespace game
