// The store's lines on the debug overlay: the game being played, as the store has it.

#include <gtest/gtest.h>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "tests/data/store_access.h"
#include "tests/data/store_fixture.h"

namespace game::testing {
namespace {

TEST_F(StoreTest, DebugLinesShowTheStartedStageAndTheEconomy) {
  hDataManager& store = StartedStore();
  ASSERT_TRUE(store.StartStage(4, 12));
  StoreTestAccess::Progress(store).iGold = 321;
  game.TapKey(platform::Key::F3);
  const platform::DebugInfo& debug = game.engine().debug();
  EXPECT_EQ(debug.Value("store", "gameStyle"), "0");
  EXPECT_EQ(debug.Value("store", "stage_cubeSize"), "4");
  EXPECT_EQ(debug.Value("store", "stage_stageNum"), "12");
  EXPECT_EQ(debug.Value("store", "stage_CurrentMoveCount"), std::to_string(CurrentGame(store.engine()).moveAllowance));
  EXPECT_EQ(debug.Value("store", "iGold"), "321");
}

}  // namespace
}  // namespace game::testing
