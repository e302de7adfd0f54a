// A real window draws and presents a frame only when its picture changes,
// while the game logic steps every frame.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/sdl_game.h"
#include "scenes/play_launcher.h"
#include "tests/sdl/test_window.h"

namespace {

using game::PlayChoice;
using platform::sdl::RunOptions;
using platform::sdl::RunReport;

class IdleFramesTest : public ::testing::Test {
 protected:
  void Open(const PlayChoice& choice) {
    std::string error;
    game = platform::sdl::testing::OpenTestWindow(folder, 7, error);
    ASSERT_NE(game, nullptr) << error;
    game::LaunchGame(game->engine(), choice);
  }
  RunReport Run(int frames) {
    RunOptions run;
    run.frames = frames;
    return game->Run(run);
  }
  void TearDown() override {
    game.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("brindleton-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
       std::to_string(::getpid()));
  std::unique_ptr<platform::sdl::SdlGame> game;
};

TEST_F(IdleFramesTest, AStillCubeAfterItsShuffleIsNotDrawnAgain) {
  Open(PlayChoice{PlayChoice::Kind::Stage, 3, 2, 1});
  const RunReport start = Run(400);  // 10 s: the shuffle has long ended
  EXPECT_GT(start.framesDrawn, 1);
  const RunReport still = Run(80);
  EXPECT_EQ(still.frames, 80);
  EXPECT_EQ(still.framesDrawn, 1);  // each run draws its first frame
}

TEST_F(IdleFramesTest, ATurningCubeIsDrawnEveryFrame) {
  Open(PlayChoice{PlayChoice::Kind::Turning, 3, 1, 1});
  Run(10);
  const RunReport turning = Run(40);
  EXPECT_EQ(turning.framesDrawn, 40);
}

}  // namespace
