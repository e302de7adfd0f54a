#pragma once
// A play screen reduced to its cube: the play screen's components with the
// cube's parents on a headless engine, the cube templates registered, and helpers that read the
// cube back.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/cube_rig.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "platform/headless/headless_game.h"
#include "play/camera_view.h"
#include "play/game_manager.h"
#include "play/hint_item.h"
#include "play/map_tool.h"
#include "play/play_popups.h"
#include "play/play_tutorial.h"
#include "play/swipe_gestures.h"
#include "scenes/cube_templates.h"
#include "scenes/play_screen.h"
#include "tests/data/store_access.h"

namespace game::testing {

// A cubie's transform and layer numbers at one moment.
struct CubieState {
  platform::Vec3 position;
  platform::Quat rotation;
  int lineX, lineY, lineZ;
};

// What the rig reported, passed on to the play controller as in the game.
class RecordingListener : public CubeRigListener {
 public:
  explicit RecordingListener(CubeRigListener& next) : next_(next) {}
  void OnShuffleTurnStarted() override { next_.OnShuffleTurnStarted(); }
  void OnTurnFinished(std::span<const int> moveCodes, bool isUndo) override {
    std::vector<int>& turns = isUndo ? otherTurns : playerTurns;
    turns.insert(turns.end(), moveCodes.begin(), moveCodes.end());
    next_.OnTurnFinished(moveCodes, isUndo);
  }
  void OnShuffleFinished() override {
    ++shufflesFinished;
    next_.OnShuffleFinished();
  }

  std::vector<int> playerTurns;
  std::vector<int> otherTurns;  // undo and shuffle turns
  int shufflesFinished = 0;

 private:
  CubeRigListener& next_;
};

class CubeTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.01;  // shorter than a turn step, so each step shows

  CubeTest() : screen(AddPlayScreen(*engine.CreateObject("GameManager"))) {
    RegisterCubeTemplates(engine);
    rig->CubeBlock = engine.CreateObject("CubeBlock");
    manager->OppCubeBlock = engine.CreateObject("OppCubeBlock");
    rig->TouchCheckPrefabParent = engine.CreateObject("TouchCheckPrefabParent");
    rig->listener = &reports;
  }

  hDataManager& Store() { return hDataManager::getInstance(engine); }
  GameInPlay& Game() { return CurrentGame(engine); }
  // For a case to set up; expectations read Store().progress().
  SavedProgress& Progress() { return StoreTestAccess::Progress(Store()); }

  void Build(int size, int style = eGameStyle_Stage) {
    Game().style = style;
    rig->cubeMaxSize = size;
    rig->CreateCube(size, Store().skinInUse());
  }

  void RunFrames(int frames) { game.RunFrames(frames, kFrame); }
  // Frames until no turn or shuffle runs (a generous bound, then fails). A
  // shuffle player starts its first turn a frame late, so one frame always runs.
  void RunUntilIdle() {
    RunFrames(1);
    for (int frame = 0; frame < 20000 && (rig->isTurning || rig->isShuffling); ++frame) RunFrames(1);
    ASSERT_FALSE(rig->isTurning || rig->isShuffling) << "the cube never came to rest";
  }
  void PlayTurn(platform::Routine routine) {
    rig->StartRoutine(std::move(routine));
    RunUntilIdle();
  }

  std::vector<CubieState> Snapshot() const {
    std::vector<CubieState> states;
    for (const CubeData& cubie : rig->cubes) {
      states.push_back(
          {cubie.cubeObject->position(), cubie.cubeObject->rotation(), cubie.lineX, cubie.lineY, cubie.lineZ});
    }
    return states;
  }

  static void ExpectSameCube(const std::vector<CubieState>& actual, const std::vector<CubieState>& expected,
                             float tolerance = 1e-5f) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(actual[i].lineX, expected[i].lineX);
      EXPECT_EQ(actual[i].lineY, expected[i].lineY);
      EXPECT_EQ(actual[i].lineZ, expected[i].lineZ);
      EXPECT_LE(glm::length(actual[i].position - expected[i].position), tolerance);
      // q and -q are the same rotation.
      const platform::Quat q = actual[i].rotation, e = expected[i].rotation;
      EXPECT_LE(std::min(glm::length(q - e), glm::length(q + e)), tolerance);
    }
  }

  // Each cubie's layer numbers name the grid cell it occupies, and every shown
  // sticker faces outward from the cube's surface on that cell.
  void ExpectGeometryMatchesLayerNumbers() const {
    const int size = rig->cubeMaxSize;
    const platform::Quat toCube = glm::inverse(rig->CubeBlock->rotation());
    const float outermost = 0.5f - 0.5f / static_cast<float>(size);
    for (std::size_t i = 0; i < rig->cubes.size(); ++i) {
      SCOPED_TRACE(i);
      const CubeData& cubie = rig->cubes[i];
      const platform::Vec3 local = toCube * cubie.cubeObject->position();
      const platform::Vec3 lines =
          local * static_cast<float>(size) + platform::Vec3{static_cast<float>(size + 1) * 0.5f};
      ASSERT_NEAR(lines.x, static_cast<float>(cubie.lineX), 1e-3f);
      ASSERT_NEAR(lines.y, static_cast<float>(cubie.lineY), 1e-3f);
      ASSERT_NEAR(lines.z, static_cast<float>(cubie.lineZ), 1e-3f);
      for (int sticker = 1; sticker <= 6; ++sticker) {
        const platform::GameObject* child = cubie.cubeObject->GetChild(sticker);
        if (!child->activeSelf()) continue;
        ASSERT_NEAR(glm::dot(local, toCube * child->forward()), outermost, 1e-3f) << "sticker " << sticker;
      }
    }
  }

  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  PlayScreen screen;
  GameManager* manager = screen.manager;
  CubeRig* rig = screen.rig;
  MapTool* mapTool = screen.mapTool;
  HintItem* hint = screen.hint;
  PlayTutorial* tutorial = screen.tutorial;
  CameraView* view = screen.view;
  RecordingListener reports{*screen.manager};
};

}  // namespace game::testing
