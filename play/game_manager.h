#pragma once
// The play screen's controller: it reads the game the menus prepared, builds
// the cube, sets up the mode and its opening shuffle, and decides what a
// finished turn, shuffle or solve means in each mode. The work itself is done
// by the components the scene builder wires to it: the cube rig, the gestures
// and the camera view (fed by PlayInput), the popups it shows, the tutorial,
// the hint item, the saved cubes and the map tool.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/cube_data.h"
#include "core/cube_rig.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "play/game_record.h"

namespace platform {
class GameObject;
}

namespace game {

struct GameInPlay;
class HintItem;
class hDataManager;
class PlayPopups;
class PlayTutorial;
class SavedCubes;
class TimerText;
class CameraView;
class SwipeGestures;

// What the opponent's side of a race does when the player's cube changes.
// Each does nothing while unset.
struct OpponentHooks {
  std::function<void()> startOpponentAi;
  std::function<void()> stopOpponentAi;
  std::function<void()> endVersusProgress;  // the race display's end mark
};

class GameManager : public platform::Component, public CubeRigListener {
 public:
  // --- Scene steps (run by PlayScreenSteps) ----------------------------------------
  // The creation step: ads, the music, the foreground message.
  void CreationStep();
  // The set-up step, once before the first frame: builds the cube and sets up the mode's game.
  void SetUpStep();
  platform::Routine StageSetting();
  platform::Routine MultiSetting();

  // --- Play flow ---------------------------------------------------------------------
  // Stage play, after each player turn: the move allowance and the continue offer.
  void StageMoveCountCheck();
  // The solve check of the mode's mission and, on a solve, its consequences.
  bool SuccessCheck(bool isSound);
  // The mode's mission test alone (the result screen's silent check).
  bool IsSolved();
  // The native layer calls it by name when the app returns to the foreground.
  void onResumeCheck();
  void ShuffleBt();
  void SkipBt();
  void UndoBt();
  // Replays the saved classic history (the rig's shuffleList) instantly.
  void SimulLoadCube();
  // Before a classic game is left: a shuffle still running counts as complete.
  void Simul_RetryCall();
  std::string MakeshuffleCount(int size, int shuffleNum);

  GameRecord record;
  platform::GameObject* OppCubeBlock = nullptr;  // the opponent's miniature is built by its own controller
  platform::GameObject* timerObject = nullptr;
  TimerText* timer = nullptr;
  platform::GameObject* SingleObject = nullptr;
  platform::GameObject* MultiObject = nullptr;
  platform::GameObject* StageImg = nullptr;
  platform::GameObject* SimulImg = nullptr;
  platform::GameObject* _hintItembt = nullptr;
  platform::GameObject* _helpBt = nullptr;
  platform::GameObject* _SkipObject = nullptr;
  platform::GameObject* SuccessShine = nullptr;
  OpponentHooks hooks;

  // The components it works through.
  CubeRig* rig = nullptr;
  PlayPopups* popups = nullptr;
  PlayTutorial* tutorial = nullptr;
  HintItem* hint = nullptr;
  SavedCubes* savedCubes = nullptr;
  CameraView* view = nullptr;
  SwipeGestures* swipes = nullptr;

 private:
  void OnShuffleTurnStarted() override;
  void OnTurnFinished(std::span<const int> moveCodes, bool isUndo) override;
  void OnShuffleFinished() override;

  hDataManager& Store();
  GameInPlay& Game();
  bool IsClassicPlay();
  void SendStarCheck();
  // A classic game's record as its shuffle leaves it, for a kill to resume.
  void SaveShuffledClassicGame(const std::string& history);
  // The first tutorial of classic play, once per player.
  void StartFirstClassicTutorial();

  hDataManager* store_ = nullptr;
};

}  // namespace game
