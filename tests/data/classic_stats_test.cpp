// Classic statistics: the averages by the cubing rule, records that outlive the
// recent solves, the file's format and its older version, and a file that is
// damaged or hostile, which keeps its good solves and is never lost.

#include "stats/classic_stats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless/headless_game.h"

namespace game::testing {
namespace {

// Gives all solves the same date and move count, since the averages depend on the times alone.
// Times are in hundredths of a second.
std::vector<ClassicSolve> Times(const std::vector<std::int64_t>& hundredths) {
  std::vector<ClassicSolve> solves;
  for (const std::int64_t time : hundredths) solves.push_back(ClassicSolve{20261224, time, 40});
  return solves;
}

// An empty optional means there are too few solves for that average.
struct AverageCase {
  const char* name;
  std::vector<std::int64_t> times;  // oldest first
  std::optional<std::int64_t> currentAo5;
  std::optional<std::int64_t> bestAo5;
  std::optional<std::int64_t> currentAo12;
  std::optional<std::int64_t> bestAo12;
};

void PrintTo(const AverageCase& c, std::ostream* out) { *out << c.name; }

// An average drops one best and one worst time and rounds the mean of the rest. In the rounding
// row 1000 and 9000 go, and (1000 + 1001 + 1001) / 3 = 1000.67 becomes 1001. In the row of twelve,
// 100 and 90000 go and ten times of 200 remain. Equal times count separately: just one of the two
// 1000s is dropped.
const AverageCase kAverages[] = {
    {"NoSolves", {}, {}, {}, {}, {}},
    {"FourSolvesGiveNoAverage", {1000, 2000, 3000, 4000}, {}, {}, {}, {}},
    // 5000 and 1000 are left out: (2000 + 3000 + 4000) / 3.
    {"FiveDropTheBestAndTheWorst", {5000, 2000, 1000, 3000, 4000}, 3000, 3000, {}, {}},
    {"AMeanToTheNearestHundredth", {1000, 1000, 1001, 1001, 9000}, 1001, 1001, {}, {}},
    // Windows 1..5 ((3000 + 2000 + 4000) / 3) and 2..6 ((3000 + 5000 + 4000) / 3).
    {"TheBestWindowAndTheLastOne", {1000, 3000, 5000, 2000, 4000, 9000}, 4000, 3000, {}, {}},
    {"TwelveDropOneBestAndOneWorst",
     {100, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 90000},
     200,
     200,
     200,
     200},
    {"ASlowSolveIsLeftOutOfTheAverage", {1500, 1500, 1500, 1500, 999999}, 1500, 1500, {}, {}},
};

class AverageTest : public ::testing::TestWithParam<AverageCase> {};

TEST_P(AverageTest, FollowsTheCubingRule) {
  const AverageCase& c = GetParam();
  const std::vector<ClassicSolve> solves = Times(c.times);
  // The records are worked out from the same list, so nothing has dropped out of the recent solves
  // and both halves of the summary can be checked against one set of times.
  const ClassicSummary summary = Summarize(solves, RecordsOf(solves));
  EXPECT_EQ(summary.count, c.times.size());
  EXPECT_EQ(summary.currentAo5, c.currentAo5);
  EXPECT_EQ(summary.bestAo5, c.bestAo5);
  EXPECT_EQ(summary.currentAo12, c.currentAo12);
  EXPECT_EQ(summary.bestAo12, c.bestAo12);
}

INSTANTIATE_TEST_SUITE_P(Windows, AverageTest, ::testing::ValuesIn(kAverages), ::testing::PrintToStringParamName());

// Fast solves, then more slow ones than are kept: every record stays and the
// count is of all solves; the recent list and its current averages move on.
struct RecordsCase {
  const char* name;
  std::size_t fast;  // solves of 10.00 s first
  std::size_t slow;  // then solves of 20.00 s
  std::optional<std::int64_t> bestAo5;
  std::optional<std::int64_t> bestAo12;
};

void PrintTo(const RecordsCase& c, std::ostream* out) { *out << c.name; }

// The 1600 is (4 * 1000 + 6 * 2000) / 10. With a single fast solve, any window that holds it drops
// it as the best, so the averages stay at 2000 although the best single is 1000.
const RecordsCase kRecords[] = {
    {"FiveFastThenAHundredSlow", 5, 100, 1000, 1600},  // the best ao12: 5 fast, 7 slow, one of each left out
    {"TwelveFastThenAHundredAndTenSlow", 12, 110, 1000, 1000},
    {"OneFastThenTwoHundredSlow", 1, 200, 2000, 2000},
};

class RecordsTest : public ::testing::TestWithParam<RecordsCase> {};

TEST_P(RecordsTest, OutliveTheRecentSolves) {
  const RecordsCase& c = GetParam();
  std::vector<ClassicSolve> recent;
  ClassicRecords records;
  for (std::size_t i = 0; i < c.fast + c.slow; ++i) {
    // Solves go in one at a time because a record average has to be caught while its window is
    // still in the recent list; it cannot be worked out again later.
    AddClassicSolve(recent, records, ClassicSolve{20260101, i < c.fast ? 1000 : 2000, 40});
  }
  EXPECT_EQ(recent.size(), kKeptClassicSolves);
  const ClassicSummary summary = Summarize(recent, records);
  EXPECT_EQ(summary.count, c.fast + c.slow);
  // The fast solves have left the recent list by now, so this value can come only from the
  // records.
  EXPECT_EQ(summary.best, 1000);
  EXPECT_EQ(summary.bestAo5, c.bestAo5);
  EXPECT_EQ(summary.bestAo12, c.bestAo12);
  EXPECT_EQ(summary.currentAo5, 2000);
  EXPECT_EQ(summary.currentAo12, 2000);
  // And through the file, as the next run reads it.
  ClassicSolveTable solves;
  ClassicRecordTable table;
  // The tables are indexed by size minus 2 and by mission, so [1][0] is size 3, mission 0.
  solves[1][0] = recent;
  table[1][0] = records;
  const ClassicStatsRead read = ReadClassicStats(ClassicStatsText(solves, table));
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(read.records[1][0], records);
  EXPECT_EQ(read.solves[1][0], recent);
}

INSTANTIATE_TEST_SUITE_P(Solves, RecordsTest, ::testing::ValuesIn(kRecords), ::testing::PrintToStringParamName());

TEST(ClassicStatsTest, TextReadsBackAsWrittenAndTimesShowAsCubersWriteThem) {
  ClassicSolveTable table;
  table[1][0] = {{20261224, 1234, 51}, {20261225, 6530, 60}};
  table[6][7] = {{20270101, 370000, 900}};
  ClassicRecordTable records;
  // Count, best, best average of five, best average of twelve. The count of 140 and best of 999
  // deliberately disagree with the two kept solves: the file has to carry records it could not
  // derive from the solve lines.
  records[1][0] = ClassicRecords{140, 999, 1500, 1700};
  records[6][7] = RecordsOf(table[6][7]);
  const std::string text = ClassicStatsText(table, records);
  // After the header comes, for each slot in use, a records line (size, mission, count, best, two
  // averages, "-" for none) and then its solves (size, mission, date, time, moves). A change to
  // this layout needs a new version number, or files already saved would be misread.
  EXPECT_EQ(text,
            "classicStats 2\nrecords 3 0 140 999 1500 1700\n3 0 20261224 1234 51\n3 0 20261225 6530 60\n"
            "records 8 7 1 370000 - -\n8 7 20270101 370000 900\n");
  const ClassicStatsRead read = ReadClassicStats(text);
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(read.solves, table);
  EXPECT_EQ(read.records, records);
  EXPECT_EQ(FormatSolveTime(1234), "12.34");
  EXPECT_EQ(FormatSolveTime(6530), "1:05.30");
  // 370000 hundredths are 3700 s, so 1 h, 1 min and 40 s. The leading part is not padded, and
  // hours and minutes appear only when needed.
  EXPECT_EQ(FormatSolveTime(370000), "1:01:40.00");
  EXPECT_EQ(FormatSolveTime(std::nullopt), "-");
}

struct HostileCase {
  const char* name;
  std::string text;
  std::size_t goodSolves;  // all of size 3, mission 0
  std::size_t problems;
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

// A bad line costs just itself. The impossible records fail for a count of 0, an average of five
// from 4 solves, averages of 400 and 450 below a best of 500, an unreadable count and an extra
// field. A missing or unknown header counts as one problem, yet the solves after it are kept.
// Dates are not checked against the calendar: 1 passes, -1 does not. The NUL is appended as a char
// because a plain literal would end there.
const HostileCase kHostile[] = {
    {"Empty", "", 0, 0},
    {"HeaderOnly", "classicStats 1\n", 0, 0},
    {"WindowsLineEnds", "classicStats 1\r\n3 0 20261224 1234 51\r\n", 1, 0},
    {"NoHeader", "3 0 20261224 1234 51\n", 1, 1},
    {"AnUnknownVersion", "classicStats 3\n3 0 20261224 1234 51\n", 1, 1},
    {"ImpossibleRecords",
     "classicStats 2\nrecords 3 0 0 500 - -\nrecords 3 0 4 500 600 -\nrecords 3 0 9 500 400 -\n"
     "records 3 0 20 500 600 450\nrecords 3 0 x 1 - -\nrecords 3 0 5 - - - 7\n",
     0, 6},
    {"ABadLineBetweenGoodOnes", "classicStats 1\n3 0 20261224 1234 51\nx y z\n3 0 20261224 999 40\n", 2, 1},
    {"SizesAndMissionsOutsideTheTable", "classicStats 1\n9 0 1 1 1\n1 0 1 1 1\n3 8 1 1 1\n3 -1 1 1 1\n", 0, 4},
    {"NegativeAndHugeNumbers", "classicStats 1\n3 0 1 -5 1\n3 0 1 99999999999999999999999 1\n3 0 -1 5 1\n3 0 1 5 -1\n",
     0, 4},
    {"MissingAndExtraFields", "classicStats 1\n3 0 1 5\n3 0 1 5 1 7\n3 0 1 5 1\n", 1, 2},
    {"NotDecimal", "classicStats 1\n3 0 1 0x10 1\n3 0 1 1e3 1\n3 0 1 +5 1\n", 0, 3},
    {"ControlBytesAndNul", std::string("classicStats 1\n3 0 1 5 1\n\x01\x02") + '\0' + "\xff\n3 0 1 6 1\n", 2, 1},
};

class HostileStatsTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileStatsTest, KeepsTheGoodSolvesAndNamesEveryBadLine) {
  const HostileCase& c = GetParam();
  const ClassicStatsRead read = ReadClassicStats(c.text);
  EXPECT_EQ(read.solves[1][0].size(), c.goodSolves);
  EXPECT_EQ(read.problems.size(), c.problems);
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileStatsTest, ::testing::ValuesIn(kHostile), ::testing::PrintToStringParamName());

// Runs the statistics file on a headless game with its own data folder, so the tests see the real
// files and log lines.
class StatsFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Path() const { return game.dataDir() / kClassicStatsFileName; }
  std::string Text() const { return platform::ReadTextFile(Path()).value_or("<missing>"); }
  // Counts the files or folders set aside under the damaged name, of which there should be one per
  // damaged original.
  std::size_t DamagedCopies() const {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.dataDir())) {
      if (entry.path().filename().string().starts_with("classicStats.damaged-")) ++count;
    }
    return count;
  }
  // Counts all log lines of the stats area, whatever their level.
  std::size_t Warnings() {
    std::size_t count = 0;
    for (const platform::LogLine& line : game.log().lines()) count += line.area == "stats" ? 1 : 0;
    return count;
  }

  platform::headless::HeadlessGame game;
};

TEST_F(StatsFileTest, ASolveIsWrittenWithTodayAndReadByTheNextRun) {
  game.system().today = {2026, 12, 24};
  // The object is gone at the end of this statement, so the next one can know the solve only from
  // the disk.
  ClassicStatsFile(game.engine()).Record(4, 2, 6530, 88);
  EXPECT_EQ(Text(), "classicStats 2\nrecords 4 2 1 6530 - -\n4 2 20261224 6530 88\n");
  ClassicStatsFile next(game.engine());
  ASSERT_EQ(next.Solves(4, 2).size(), 1u);
  EXPECT_EQ(next.Solves(4, 2)[0], (ClassicSolve{20261224, 6530, 88}));
  // A size or mission outside the table is answered with an empty list or false.
  EXPECT_TRUE(next.Solves(9, 0).empty());
  EXPECT_FALSE(next.Record(3, 8, 100, 1));
}

TEST_F(StatsFileTest, ADamagedFileKeepsItsGoodSolvesLogsTheBadAndStaysBeside) {
  const std::string damaged = "classicStats 1\n3 0 20261201 1234 51\ngarbage\n3 0 20261202 999 40\n";
  ASSERT_TRUE(platform::WriteFileAtomic(Path(), damaged));
  ClassicStatsFile stats(game.engine());
  EXPECT_EQ(stats.Solves(3, 0).size(), 2u);
  EXPECT_GE(Warnings(), 2u) << "the bad line and the kept file";
  EXPECT_EQ(DamagedCopies(), 1u);
  // Recording writes the whole file anew in the current version, with the two solves rescued from
  // the older one, so it reads back without problems.
  EXPECT_TRUE(stats.Record(3, 0, 1500, 45));
  EXPECT_EQ(ReadClassicStats(Text()).solves[1][0].size(), 3u);
  EXPECT_TRUE(ReadClassicStats(Text()).problems.empty());
}

TEST_F(StatsFileTest, AFolderInThePlaceOfTheFileIsNeverWrittenOver) {
  // The inner folder keeps the outer one from being empty, so it cannot simply be replaced or
  // removed.
  std::filesystem::create_directories(Path() / "inside");
  ClassicStatsFile stats(game.engine());
  EXPECT_TRUE(stats.Solves(3, 0).empty());
  stats.Record(3, 0, 1500, 45);
  // The folder went beside under a dated name, with what it held; the new file holds the solve.
  EXPECT_EQ(DamagedCopies(), 1u);
  EXPECT_EQ(Text(), "classicStats 2\nrecords 3 0 1 1500 - -\n3 0 20260615 1500 45\n");
}

}  // namespace
}  // namespace game::testing
