#pragma once
// The real in-game scene on the headless backend, with the data store set up
// as a menu would, and helpers that touch the cube's tiles where the camera
// shows them.

#include <gtest/gtest.h>

#include <string>

#include "core/cube_rig.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "platform/headless/headless_game.h"
#include "play/camera_view.h"
#include "play/game_manager.h"
#include "play/hint_item.h"
#include "play/layer_highlight.h"
#include "play/map_tool.h"
#include "play/play_popups.h"
#include "play/play_tutorial.h"
#include "play/swipe_gestures.h"
#include "scenes/game_scenes.h"
#include "scenes/ingame_scene.h"
#include "tests/data/store_access.h"
#include "tests/play/fingers.h"

namespace game::testing {

class PlayTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.01;

  PlayTest() {
    RegisterGameScenes(engine);
    Store();
    game.RunFrames(1);  // the store's start-up, before the test writes the game into it
  }

  hDataManager& Store() { return hDataManager::getInstance(engine); }
  GameInPlay& Game() { return CurrentGame(engine); }
  // For a case to set up; expectations read Store().progress().
  SavedProgress& Progress() { return StoreTestAccess::Progress(Store()); }

  // A stage game as the stage list prepares it.
  void PrepareStage(int size, int stage, const std::string& shuffle, int moves, int warning = 0) {
    GameInPlay& played = Game();
    played.style = eGameStyle_Stage;
    played.cubeSize = size;
    played.stage = stage;
    played.shuffleTurns = shuffle.empty() ? 0 : 1;
    played.shuffle = shuffle;
    played.moveAllowance = moves;
    played.moveCount = moves;
    played.warningMoves = warning;
  }

  // Builds the scene and runs its set-up step.
  void StartScene() {
    screen = engine.Build([&] { return BuildInGameScene(engine); });
    manager = screen.manager;
    rig = screen.rig;
    popups = screen.popups;
    view = screen.view;
    swipes = screen.swipes;
    highlight = screen.highlight;
    tutorial = screen.tutorial;
    hint = screen.hint;
    mapTool = screen.mapTool;
    RunFrames(1);
  }

  // Stage play with no shuffle: the skip button ends the set-up's wait.
  void StartStillStage(int size = 3, int stage = 2, int moves = 20, int warning = 0) {
    PrepareStage(size, stage, "", moves, warning);
    StartScene();
    game.RunSeconds(0.25, kFrame);
    manager->SkipBt();
  }

  void RunFrames(int frames) { game.RunFrames(frames, kFrame); }
  void RunUntilIdle() {
    for (int frame = 0; frame < 20000 && (rig->isTurning || rig->isShuffling); ++frame) RunFrames(1);
    ASSERT_FALSE(rig->isTurning || rig->isShuffling) << "the cube never came to rest";
  }

  // The tile of a face ("FrontTouch(Clone)" ...) whose two in-face layer numbers are `first`
  // and `second`, in the order Front/Back: Y, Z; Left/Right: X, Y; Top/Bottom: X, Z.
  const CubeData& Tile(const std::string& face, int first, int second) const {
    for (const CubeData& tile : rig->touchObj) {
      if (tile.cubeObject->name() != face + "Touch(Clone)") continue;
      const bool frontBack = face == "Front" || face == "Back";
      const bool leftRight = face == "Left" || face == "Right";
      const int a = frontBack ? tile.lineY : tile.lineX;
      const int b = frontBack ? tile.lineZ : (leftRight ? tile.lineY : tile.lineZ);
      if (a == first && b == second) return tile;
    }
    ADD_FAILURE() << "no tile " << face << " " << first << "," << second;
    return rig->touchObj.front();
  }

  platform::Vec2 ScreenOf(const CubeData& tile) const {
    const platform::Vec3 point = view->mainCamera->WorldToScreenPoint(tile.cubeObject->GetChild(0)->position());
    return {point.x, point.y};
  }

  // Puts the camera on a direction from the cube's centre, looking at it.
  void LookFrom(platform::Vec3 direction) {
    platform::GameObject* eye = view->mainCamera->gameObject();
    const platform::Vec3 position = glm::normalize(direction) * 3.2f;
    eye->SetPosition(position);
    const platform::Vec3 up = std::abs(glm::normalize(direction).y) > 0.9f ? platform::kRight : platform::kUp;
    eye->SetRotation(glm::quatLookAtLH(glm::normalize(-position), up));
  }

  // One finger from tile to tile: press, move, release, a frame each.
  void Swipe(platform::Vec2 from, platform::Vec2 to) { OneFingerSwipe(game, from, to, kFrame); }
  void Pinch(float from, float to) { TwoFingerPinch(game, from, to, kFrame); }
  void DragBeside() { DragBesideTheCube(game, kFrame); }
  void Swipe(const CubeData& from, const CubeData& to) { Swipe(ScreenOf(from), ScreenOf(to)); }

  // A same-face swipe on the front face that turns a layer, settled.
  void TurnOnce() {
    Swipe(Tile("Front", 1, 1), Tile("Front", 1, 2));
    RunUntilIdle();
  }

  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  PlayScreen screen;
  GameManager* manager = nullptr;
  CubeRig* rig = nullptr;
  PlayPopups* popups = nullptr;
  CameraView* view = nullptr;
  SwipeGestures* swipes = nullptr;
  LayerHighlight* highlight = nullptr;
  PlayTutorial* tutorial = nullptr;
  HintItem* hint = nullptr;
  MapTool* mapTool = nullptr;
};

}  // namespace game::testing
