// Whole races against the AI on the real scene, one to each outcome, read
// back from the save file the way the next program run reads it.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/move_code.h"
#include "platform/shown.h"
#include "tests/versus/versus_fixture.h"

namespace game::testing {
namespace {

struct RaceCase {
  const char* name;
  const char* shuffle;
  int count;
  std::vector<int> draws;  // the AI's
  bool playerSolves;       // with the one turn that undoes the shuffle
  int wins, losses, gold;
};
void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.name; }

// Every AI step rolls 100 and takes a detour: it never gets closer.
std::vector<int> AlwaysWrong() {
  std::vector<int> draws;
  for (int step = 0; step < 800; ++step) draws.insert(draws.end(), {100, 1, 1});
  return draws;
}

class AiRaceTest : public VersusTest, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(AiRaceTest, EndsInTheOutcomeAndTheSaveFileKeepsIt) {
  const RaceCase& c = GetParam();
  const int goldBefore = Store().progress().iGold;
  StartRace(c.shuffle, c.count, c.draws);
  RunSeconds(0.5);  // the set-up's wait
  RunUntilIdle();   // the player's shuffle
  if (c.playerSolves) {
    rig->StartTurn(*DecodeMoveCode(*InverseMoveCode(3)), false);
    RunUntilIdle();
  }
  game.RunSeconds(320.0, 0.05);
  EXPECT_TRUE(Showing(engine.FindIncludingInactive("Result_Multi")));
  EXPECT_TRUE(opponent->_isFinish);

  platform::headless::HeadlessGame next(game.dataDir());
  const SavedProgress& saved = hDataManager::getInstance(next.engine()).progress();
  next.RunFrames(1);
  EXPECT_EQ(saved.iMultiPlayCount, 1);
  EXPECT_EQ(saved.iMultiPlayWinCount, c.wins);
  EXPECT_EQ(saved.iMultiPlayLoseCount, c.losses);
  EXPECT_EQ(saved.iGold - goldBefore, c.gold);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AiRaceTest,
                         ::testing::Values(RaceCase{"PlayerWins", "|3", 1, {}, true, 1, 0, 1},
                                           RaceCase{"AiWins", "|3|19|38", 3, {}, false, 0, 1, 0},
                                           RaceCase{"DrawAtTimeUp", "|3|19|38", 3, AlwaysWrong(), false, 0, 0, 0}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
