// The classic result finishes the game so that a kill at any moment leaves
// either the unfinished game to resume or the finished solve: the statistics
// and the best times are on disk before the game's record goes. Gold stops at
// the largest int. Only a new best goes to the leaderboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "tests/screens/classic_result_fixture.h"
#include "tests/screens/file_removal_hook.h"

namespace game::testing {
namespace {

// Plays a resumed classic game to its result and checks what was saved and sent. Each test sets
// the earlier progress first, then calls StartOneTurnFromSolved and Solve, and reads the store or
// the shown texts after the result appears. The first test also copies the data folder while the
// record file is being removed and starts a second game on the copy, as a restart after a kill
// would. The others vary the best time and the gold held before the solve.
TEST_F(ClassicResultTest, AKillRightAfterTheRecordGoesFindsTheSolveKept) {
  Progress().iGold = 10;
  StartOneTurnFromSolved();
  ASSERT_TRUE(std::filesystem::exists(RecordPath()));
  // The data folder as a kill the moment the record went would leave it.
  const std::filesystem::path killed = game.dataDir().string() + "-killed";
  // Must be in place before Solve: the copy runs inside the game's own remove call, so it holds
  // just what was on disk at that moment.
  FileRemovalHook hook(
      RecordPath(), [&] { std::filesystem::copy(game.dataDir(), killed, std::filesystem::copy_options::recursive); });
  Solve();
  ASSERT_TRUE(Shown(Object("SimulResultPopup")));
  // One removal means one copy, so the folder read below is from the moment the record first went.
  ASSERT_EQ(hook.removals(), 1);
  EXPECT_FALSE(std::filesystem::exists(RecordPath()));

  {
    // The block ends the second game before remove_all deletes the folder it runs on.
    platform::headless::HeadlessGame next(killed);
    hDataManager& store = hDataManager::getInstance(next.engine());
    next.RunFrames(1);
    EXPECT_FALSE(store.IsSimulDataExist(3, 0));
    const SavedProgress& kept = store.progress();
    EXPECT_EQ(kept.iGold, 11);
    EXPECT_EQ(kept.SimulationBestHour[1][0], 0);
    EXPECT_EQ(kept.SimulationBestMin[1][0], 0);
    // Seconds and ticks joined into hundredths: 21 s and 37 ticks give 2137. The clock runs on
    // after the resume, so up to a second more is accepted.
    const int hundredths = kept.SimulationBestSec[1][0] * 100 + kept.SimulationBestTick[1][0];
    EXPECT_GE(hundredths, 2137);
    EXPECT_LT(hundredths, 2137 + 100);
    // The clear time is kept in thousandths: 2137 hundredths are 21370.
    EXPECT_EQ(kept.i3x3ClearTime, hundredths * 10);
    const ClassicStatsRead stats =
        ReadClassicStats(platform::ReadTextFile(killed / kClassicStatsFileName).value_or(""));
    EXPECT_EQ(stats.solves[1][0].size(), 1u);
  }
  std::filesystem::remove_all(killed);
}

struct BestCase {
  std::string name;
  int bestSecondsBefore;  // -1: no best yet
  bool newBest;
};
void PrintTo(const BestCase& c, std::ostream* out) { *out << c.name; }

class ClassicBestTest : public ClassicResultTest, public ::testing::WithParamInterface<BestCase> {
 protected:
  bool SentStartingWith(const std::string& prefix) {
    const std::vector<std::string>& sent = game.native().messages;
    return std::any_of(sent.begin(), sent.end(), [&](const std::string& m) { return m.rfind(prefix, 0) == 0; });
  }
};

TEST_P(ClassicBestTest, OnlyANewBestGoesToTheLeaderboardAndTheBestShown) {
  const BestCase& c = GetParam();
  // The hour has to be set too, because an empty best is marked by kEmptyBestHour in that field.
  // With -1 the fields stay as they start, which is the case of no best.
  if (c.bestSecondsBefore >= 0) {
    Progress().SimulationBestHour[1][0] = 0;
    Progress().SimulationBestMin[1][0] = 0;
    Progress().SimulationBestSec[1][0] = c.bestSecondsBefore;
    Progress().SimulationBestTick[1][0] = 0;
  }
  StartOneTurnFromSolved();
  Solve();
  ASSERT_TRUE(Shown(Object("SimulResultPopup")));
  const SavedProgress& progress = Store().progress();
  const std::string solveText =
      FormatBestTime(0, 0, progress.SimulationBestSec[1][0], progress.SimulationBestTick[1][0]);
  // The "|" ends the message number, so a longer number with the same first digits does not match.
  // Comparing with newBest also checks that nothing is sent for a slower solve.
  EXPECT_EQ(SentStartingWith(std::to_string(MSG_LEADERBOARD_3x3x3_RANK) + "|"), c.newBest);
  EXPECT_TRUE(Sent("300|9|0")) << "the 3x3x3 whole-cube achievement, best or not";
  const std::string best = Object("Simul_BestText")->GetComponent<platform::Label>()->text();
  if (c.newBest) {
    EXPECT_EQ(best, Object("Simul_CrtText")->GetComponent<platform::Label>()->text());
    EXPECT_EQ(best, solveText);
  } else {
    EXPECT_EQ(best, FormatBestTime(0, 0, c.bestSecondsBefore, 0));
    EXPECT_EQ(progress.SimulationBestSec[1][0], c.bestSecondsBefore);
  }
}

// The solve ends a little after 21.37 s, so an old best of 40 s is beaten and one of 10 s stands.
INSTANTIATE_TEST_SUITE_P(Cases, ClassicBestTest,
                         ::testing::Values(BestCase{"FirstSolve", -1, true}, BestCase{"FasterThanTheBest", 40, true},
                                           BestCase{"SlowerThanTheBest", 10, false}),
                         ::testing::PrintToStringParamName());

TEST_F(ClassicResultTest, ASolveAtTheLargestGoldKeepsIt) {
  Progress().iGold = INT_MAX;
  StartOneTurnFromSolved();
  Solve();
  ASSERT_TRUE(Shown(Object("SimulResultPopup")));
  // One more gold would overflow the int.
  EXPECT_EQ(Store().progress().iGold, INT_MAX);
  EXPECT_NE(Store().progress().SimulationBestHour[1][0], kEmptyBestHour) << "the solve is recorded all the same";
}

}  // namespace
}  // namespace game::testing
