// The classic result keeps each solve in the statistics once, with its time
// and moves, and shows them with the chart of the recent times.

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/theme.h"
#include "screens/result_object.h"
#include "stats/classic_stats.h"
#include "stats/classic_stats_view.h"
#include "tests/screens/classic_result_fixture.h"

namespace game::testing {
namespace {

TEST_F(ClassicResultTest, TheTwelfthSolveIsKeptOnceAndShownWithItsChart) {
  ClassicSolveTable table;
  for (const int time : {3412, 2875, 4120, 2650, 3090, 2433, 3877, 2710, 2299, 3154, 2588}) {
    table[1][0].push_back(ClassicSolve{20261201, time, 40});
  }
  ASSERT_TRUE(platform::WriteFileAtomic(StatsPath(), ClassicStatsText(table, ClassicRecordTable{})));
  StartOneTurnFromSolved();
  Solve();
  ASSERT_TRUE(Shown(Object("SimulResultPopup")));

  const ClassicStatsRead read = ReadClassicStats(platform::ReadTextFile(StatsPath()).value_or(""));
  ASSERT_EQ(read.solves[1][0].size(), 12u);
  const ClassicSolve& kept = read.solves[1][0].back();
  EXPECT_EQ(kept.moves, 31);
  EXPECT_GE(kept.hundredths, 2137);
  EXPECT_LT(kept.hundredths, 2137 + 100) << "the time runs from the resumed 21.37 s";

  auto* result = Object("ResultObject")->GetComponent<ResultObject>();
  const ClassicStatsView& stats = *result->classicStats;
  EXPECT_EQ(stats.countText->text(), "Solves  12");
  EXPECT_EQ(stats.bestText->text(), "Best  " + FormatSolveTime(kept.hundredths));
  for (const platform::RectTransform* bar : stats.bars) EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_EQ(stats.bars.back()->gameObject()->GetComponent<platform::Image>()->color, platform::theme::kGold)
      << "the new solve is the fastest";

  // Shown again (the review popup answered, say): the solve is not counted twice.
  Object("ResultObject")->SetActive(false);
  Object("ResultObject")->SetActive(true);
  EXPECT_EQ(ReadClassicStats(platform::ReadTextFile(StatsPath()).value_or("")).solves[1][0].size(), 12u);
}

}  // namespace
}  // namespace game::testing
