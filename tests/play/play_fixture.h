#pragma once
// The real in-game scene on the headless backend, with the data store set up
// as a menu would, and helpers that touch the cube's tiles where the camera
// shows them.

#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "data/h_data_manager.h"
#include "platform/headless/headless_game.h"
#include "scenes/ingame_scene.h"

namespace game::testing {

class PlayTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.01;

  PlayTest() {
    RegisterInGameScene(engine);
    Store();
    game.RunFrames(1);  // the store's start-up, before the test writes the game into it
  }

  hDataManager& Store() { return hDataManager::getInstance(engine); }

  // A stage game as the stage list prepares it.
  void PrepareStage(int size, int stage, const std::string& shuffle, int moves, int warning = 0) {
    hDataManager& store = Store();
    store.gameStyle = eGameStyle_Stage;
    store.stage_cubeSize = size;
    store.stage_stageNum[static_cast<std::size_t>(size - 2)] = stage;
    store.stage_shuffleCount = shuffle.empty() ? 0 : 1;
    store.stage_ShuffleData = shuffle;
    store.stage_MoveCount = moves;
    store.stage_CurrentMoveCount = moves;
    store.stage_warningNum = warning;
  }

  // Builds the scene and runs its set-up step.
  void StartScene() {
    manager = engine.Build([&] { return BuildInGameScene(engine); });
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
    for (int frame = 0; frame < 20000 && (manager->isTurnning || manager->isShuffling); ++frame) RunFrames(1);
    ASSERT_FALSE(manager->isTurnning || manager->isShuffling) << "the cube never came to rest";
  }

  // The tile of a face ("FrontTouch(Clone)" ...) whose two in-face layer numbers are `first`
  // and `second`, in the order Front/Back: Y, Z; Left/Right: X, Y; Top/Bottom: X, Z.
  const CubeData& Tile(const std::string& face, int first, int second) const {
    for (const CubeData& tile : manager->touchObj) {
      if (tile.cubeObject->name() != face + "Touch(Clone)") continue;
      const bool frontBack = face == "Front" || face == "Back";
      const bool leftRight = face == "Left" || face == "Right";
      const int a = frontBack ? tile.lineY : tile.lineX;
      const int b = frontBack ? tile.lineZ : (leftRight ? tile.lineY : tile.lineZ);
      if (a == first && b == second) return tile;
    }
    ADD_FAILURE() << "no tile " << face << " " << first << "," << second;
    return manager->touchObj.front();
  }

  platform::Vec2 ScreenOf(const CubeData& tile) const {
    const platform::Vec3 point = manager->mainCamera->WorldToScreenPoint(tile.cubeObject->GetChild(0)->position());
    return {point.x, point.y};
  }

  // Puts the camera on a direction from the cube's centre, looking at it.
  void LookFrom(platform::Vec3 direction) {
    platform::GameObject* eye = manager->mainCamera->gameObject();
    const platform::Vec3 position = glm::normalize(direction) * 3.2f;
    eye->SetPosition(position);
    const platform::Vec3 up = std::abs(glm::normalize(direction).y) > 0.9f ? platform::kRight : platform::kUp;
    eye->SetRotation(glm::quatLookAtLH(glm::normalize(-position), up));
  }

  // One finger from tile to tile: press, move, release, a frame each.
  void Swipe(platform::Vec2 from, platform::Vec2 to) {
    game.TouchDown(0, from);
    RunFrames(1);
    game.TouchMove(0, to);
    RunFrames(1);
    game.TouchUp(0, to);
    RunFrames(1);
  }
  void Swipe(const CubeData& from, const CubeData& to) { Swipe(ScreenOf(from), ScreenOf(to)); }

  // A same-face swipe on the front face that turns a layer, settled.
  void TurnOnce() {
    Swipe(Tile("Front", 1, 1), Tile("Front", 1, 2));
    RunUntilIdle();
  }

  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  GameManager* manager = nullptr;
};

}  // namespace game::testing
