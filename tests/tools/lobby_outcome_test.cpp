// The load harness's verdict over its bots: a pairing counts only when both
// sides agree on each other and on who hosts; anything else is named.

#include "tools/lib/lobby_outcome.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tools {
namespace {

// The 1 is how often the bot was started into a game, and the last -1.0 says it had no AI game.
// The two sides of a sound pairing hold one role 0 and one role 1.
BotOutcome Paired(const char* name, const char* opponent, int role, double seconds) {
  return BotOutcome{name, 1, opponent, role, seconds, -1.0};
}
// No pairing here: zero starts, an empty opponent, role -1 and -1.0 for the pairing time, with the
// AI game at 30 seconds.
BotOutcome Ai(const char* name) { return BotOutcome{name, 0, "", -1, -1.0, 30.0}; }

// The five numbers are the bots expected under each verdict; together they must make up the number
// of outcomes in the case.
struct VerdictCase {
  const char* name;
  std::vector<BotOutcome> outcomes;
  int paired, ai, unfinished, doubled, broken;
};
void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class LobbyVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(LobbyVerdictTest, CountsEachBotOnce) {
  const VerdictCase& c = GetParam();
  const LobbySummary summary = Summarise(c.outcomes);
  EXPECT_EQ(summary.paired, c.paired);
  EXPECT_EQ(summary.ai, c.ai);
  EXPECT_EQ(summary.unfinished, c.unfinished);
  EXPECT_EQ(summary.doubled, c.doubled);
  EXPECT_EQ(summary.broken, c.broken);
  // Catches a bot that is counted under two verdicts or under none, which the single counts could
  // hide if a case expected the wrong numbers.
  EXPECT_EQ(summary.paired + summary.ai + summary.unfinished + summary.doubled + summary.broken, summary.bots);
}

// A fault on one side also spoils the other: in StartedTwice "a" is doubled, and "b", whose own
// outcome is in order, is broken because its partner does not count as paired. In OneSided "b"
// still counts for the AI while "a" is broken. In ATriangle nobody is named back by the bot they
// name, so all three are broken.
INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyVerdictTest,
    ::testing::Values(
        VerdictCase{"APairAndTheAI", {Paired("a", "b", 0, 1), Paired("b", "a", 1, 1), Ai("c")}, 2, 1, 0, 0, 0},
        VerdictCase{"BothHost", {Paired("a", "b", 0, 1), Paired("b", "a", 0, 1)}, 0, 0, 0, 0, 2},
        VerdictCase{"OneSided", {Paired("a", "b", 0, 1), Ai("b")}, 0, 1, 0, 0, 1},
        VerdictCase{
            "ATriangle", {Paired("a", "b", 0, 1), Paired("b", "c", 1, 1), Paired("c", "a", 1, 1)}, 0, 0, 0, 0, 3},
        VerdictCase{"StartedTwice", {BotOutcome{"a", 2, "b", 0, 1.0, -1.0}, Paired("b", "a", 1, 1)}, 0, 0, 0, 1, 1},
        VerdictCase{"PairedThenTheAI", {BotOutcome{"a", 1, "b", 0, 1.0, 30.0}, Paired("b", "a", 1, 1)}, 0, 0, 0, 1, 1},
        VerdictCase{"WithItself", {Paired("a", "a", 0, 1)}, 0, 0, 0, 0, 1},
        VerdictCase{"NeverDone", {BotOutcome{"a", 0, "", -1, -1.0, -1.0}}, 0, 0, 1, 0, 0}),
    ::testing::PrintToStringParamName());

TEST(LobbyOutcomeTest, ReadsBackAndTimesThePaired) {
  // 0.25 has an exact binary value, so the time can be compared with EXPECT_EQ after the trip
  // through text.
  const BotOutcome written = Paired("b12", "b7", 1, 0.25);
  const std::optional<BotOutcome> read = ReadOutcome(FormatOutcome(written));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->opponent, "b7");
  EXPECT_EQ(read->pairedSeconds, 0.25);
  // An outcome without an opponent must keep that field empty on the way back, without the later
  // fields moving up.
  EXPECT_EQ(ReadOutcome(FormatOutcome(Ai("b3")))->opponent, "");
  // A line that ends after three fields is refused rather than filled up with defaults.
  EXPECT_FALSE(ReadOutcome("b3 1 b4"));

  std::vector<BotOutcome> outcomes;
  for (int pair = 0; pair < 100; ++pair) {
    const std::string one = "x" + std::to_string(pair), two = "y" + std::to_string(pair);
    // Both bots of a pair share a time, so the 200 sorted times run 0, 0, 0.01, 0.01 up to 0.98,
    // 0.98, 4, 4. The 100th is 0.49 and the 198th is 0.98; averaging the two middle ones would
    // give 0.495 instead. 198 of 200 lie within three seconds, hence 0.99.
    const double seconds = pair == 99 ? 4.0 : 0.01 * pair;
    outcomes.push_back(BotOutcome{one, 1, two, 0, seconds, -1.0});
    outcomes.push_back(BotOutcome{two, 1, one, 1, seconds, -1.0});
  }
  const LobbySummary summary = Summarise(outcomes);
  EXPECT_EQ(summary.paired, 200);
  EXPECT_DOUBLE_EQ(summary.median, 0.49);
  EXPECT_DOUBLE_EQ(summary.p99, 0.98);
  EXPECT_DOUBLE_EQ(summary.worst, 4.0);
  EXPECT_DOUBLE_EQ(summary.withinThreeSeconds, 0.99);
}

}  // namespace
}  // namespace tools
