// The shipped stage and versus tables: every record reads, keeps the rules of
// the difficulty curve, and the table maker makes the same bytes again; each
// rule of the curve catches a record that breaks it.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "core/shuffle_string.h"
#include "data/stage_tables.h"
#include "platform/files.h"
#include "tools/lib/cube_layout.h"
#include "tools/lib/cubies.h"
#include "tools/lib/stage_curve.h"
#include "tools/lib/stage_maker.h"
#include "tools/lib/stage_rules.h"
#include "tools/lib/table_maker.h"
#include "tools/lib/three_cube_solver.h"
#include "tools/lib/two_cube_distances.h"
#include "tools/lib/versus_simulation.h"

namespace tools {
namespace {

// A file that cannot be read becomes an empty text, so the tests fail on their line counts or
// comparisons instead of on an empty optional.
std::string Resource(const std::string& name) {
  return platform::ReadTextFile(std::filesystem::path(BRINDLETON_ASSET_DIR) / "text" / (name + ".txt")).value_or("");
}

std::string StageResource(int size) { return Resource("cube" + std::to_string(size) + "stage"); }

// The list gets its full length before the reader fills it, so callers can index up to count - 1
// even when the text is too short; a line that was not there stays empty and fails to parse.
std::vector<std::string> Records(const std::string& text, std::size_t count) {
  std::vector<std::string> lines(count);
  game::ReadTableLines(text, lines);
  return lines;
}

// Codes come in blocks of 18 for an axis, the first 9 turning one way and the next 9 the other. So
// 1 becomes 10, and 28, which is 10 within its block, becomes 19. The layer, code % 9, stays the
// same.
int Inverse(int code) { return code % 18 < 9 ? code + 9 : code - 9; }

// Valid turns of the size; never a turn undone at once nor three alike running.
void ExpectPlainShuffle(const std::vector<int>& codes, int size, const std::string& where) {
  for (std::size_t i = 0; i < codes.size(); ++i) {
    EXPECT_LE(codes[i], 53) << where;
    // A remainder of 0 names no layer, and a negative code leaves a remainder below 1 as well, so
    // both fail here.
    EXPECT_GE(codes[i] % 9, 1) << where;
    EXPECT_LE(codes[i] % 9, size) << where;
    if (i >= 1) {
      EXPECT_NE(codes[i], Inverse(codes[i - 1])) << where;
    }
    // Two alike in a row are a half turn and allowed; three alike are one turn back, which a
    // single code would do.
    if (i >= 2) {
      EXPECT_FALSE(codes[i] == codes[i - 1] && codes[i] == codes[i - 2]) << where;
    }
  }
}

// The returned key depends on how the cube is held, while looksSolved does not: after a turn of
// the whole cube the key has changed and looksSolved is still true.
std::string LayoutAfter(int size, const std::vector<int>& codes, bool& looksSolved) {
  CubeLayout layout(size);
  for (const int code : codes) layout.Turn(code);
  looksSolved = layout.LooksSolved();
  return layout.StickerKey();
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class ShippedStageTableTest : public testing::TestWithParam<int> {};

std::string SizeName(const testing::TestParamInfo<int>& info) { return "Size" + std::to_string(info.param); }

// StageTableBreaks judges the rules between and within records; the checks after it pin the two
// ends of the curve, from a single turn at stage 1 to the deepest shuffle at stage 500.
TEST_P(ShippedStageTableTest, EveryStageKeepsTheRulesOfTheCurve) {
  const int size = GetParam();
  const std::string text = StageResource(size);
  ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 501);
  const std::vector<std::string> records = Records(text, 500);
  // Only the 2x2x2 has the distances built, in place inside the optional; the other sizes pass a
  // null pointer to the rules.
  const std::optional<TwoCubeDistances> distances =
      size == 2 ? std::optional<TwoCubeDistances>(std::in_place) : std::nullopt;
  const std::vector<std::string> breaks = StageTableBreaks(size, records, distances ? &*distances : nullptr);
  EXPECT_TRUE(breaks.empty()) << Join(breaks);
  const std::optional<game::StageRecord> first = game::ParseStageRecord(records[0]);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->shuffleCount, 1);
  const std::optional<game::StageRecord> last = game::ParseStageRecord(records[499]);
  ASSERT_TRUE(last.has_value());
  // For sizes 2 and 3 the two checks below use the same number, so the last stage must reach it
  // exactly. Larger cubes may end anywhere from 40 up to kLongestShuffle.
  const int deepest = size == 2 ? kTwoCubeDiameter : size == 3 ? kThreeCubeDeepest : kLongestShuffle;
  EXPECT_GE(last->shuffleCount, size > 3 ? 40 : deepest);
  EXPECT_LE(last->shuffleCount, deepest);
  if (size != 3) return;
  // Every 3x3x3 stage up to 11 moves is proven as long as its optimum here
  // (the deeper ones take the search minutes: .ci/run makes them again).
  const ThreeCubeSolver solver(ThreeCubeSolver::Tables::kStrong);
  for (const std::string& line : records) {
    const std::optional<game::StageRecord> record = game::ParseStageRecord(line);
    ASSERT_TRUE(record.has_value());
    // Stopping at the first deeper stage, and not just skipping it, relies on shuffle counts that
    // do not fall from stage to stage, which the rule "falls" has checked above.
    if (record->shuffleCount > 11) break;
    const std::vector<int> codes = game::ShuffleMoves(record->shuffleCount, record->shuffleData);
    const ThreeCubeBounds bounds = solver.Solve(CubiesAfter(3, codes), record->shuffleCount, 50'000'000);
    // A lower bound equal to the stored count means no shorter solution exists.
    EXPECT_EQ(bounds.lower, record->shuffleCount) << line;
  }
}

// The 2x2x2 and 3x3x3 tables take the solvers a minute to make: .ci/run
// makes all of them again and compares.
class LargerStageTableTest : public ShippedStageTableTest {};

// The suite is a class of its own so that it can run on fewer sizes; the rule test of its base is
// not repeated for it.
TEST_P(LargerStageTableTest, TheTableMakerReproducesItByteForByte) {
  EXPECT_EQ(StageTableText(GetParam(), MakeStages(GetParam())), StageResource(GetParam()));
}

// The end of a range is left out: the rules run on sizes 2 to 8 and the remaking on 4 to 8.
INSTANTIATE_TEST_SUITE_P(Sizes, ShippedStageTableTest, testing::Range(2, 9), SizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, LargerStageTableTest, testing::Range(4, 9), SizeName);

// Goes through every size, difficulty and stage, also pairs the tables do not use, so the terms
// hold if the aimed difficulties are changed.
TEST(StageCurveTest, SlackShrinksAsThePlayerAdvancesAndTwoStarsNeedAMoveLeft) {
  for (int size = 2; size <= 8; ++size) {
    for (int difficulty = 1; difficulty <= kLongestShuffle; ++difficulty) {
      for (int stage = 1; stage <= kStageCount; ++stage) {
        const StageTerms terms = TermsFor(size, stage, difficulty);
        const std::string where = std::to_string(size) + "/" + std::to_string(stage) + "/" + std::to_string(difficulty);
        // Two spare moves are the least that leaves room for the star limits below: with moveCount
        // = difficulty + 2, twoStar 1 and threeStar 2 just fit.
        EXPECT_GE(terms.moveCount, difficulty + 2) << where;
        EXPECT_GE(terms.twoStar, 1) << where;
        EXPECT_LT(terms.twoStar, terms.threeStar) << where;
        // A shortest solution leaves moveCount - difficulty moves, so three stars can be reached
        // in every stage.
        EXPECT_LE(terms.threeStar, terms.moveCount - difficulty) << where;
        // Stage 1 has no stage before it. The difficulty is held fixed, because a harder shuffle
        // may well get more moves than the stage before.
        if (stage > 1) {
          EXPECT_LE(terms.moveCount, TermsFor(size, stage - 1, difficulty).moveCount) << where;
        }
      }
    }
    EXPECT_EQ(AimedDifficulty(size, 1), 1);
  }
  EXPECT_EQ(AimedDifficulty(2, kStageCount), kTwoCubeDiameter);
}

// Beyond the form of the rows, the test ties their lengths to VersusShuffleLengths and proves that
// each shuffle is as short as its count says and that no position comes twice.
TEST(ShippedTablesTest, EveryVersusRowIsAShortThreeCubeRace) {
  const std::string text = Resource("multi");
  ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 101);
  const std::vector<int> chosen = VersusShuffleLengths();
  const std::vector<std::string> rows = Records(text, 100);
  const ThreeCubeSolver solver(ThreeCubeSolver::Tables::kQuick);
  // Maps a position to the row that first had it, so that a repeat can name both rows.
  std::map<Cubies, int> positions;
  for (int row = 0; row < 100; ++row) {
    const std::optional<game::VersusRecord> record = game::ParseVersusRow(rows[row]);
    ASSERT_TRUE(record.has_value()) << row;
    const std::vector<int> codes = game::ShuffleMoves(record->shuffleCount, record->shuffleData);
    // The shuffle text must give as many turns as the row announces, or the solver below would be
    // asked about the wrong length.
    ASSERT_EQ(static_cast<int>(codes.size()), record->shuffleCount) << row;
    EXPECT_EQ(record->shuffleCount, chosen[row]) << row;
    EXPECT_GE(record->shuffleCount, 1) << row;
    ExpectPlainShuffle(codes, 3, "row " + std::to_string(row));
    bool looksSolved = false;
    // Only looksSolved is wanted here; the returned key is dropped.
    LayoutAfter(3, codes, looksSolved);
    EXPECT_FALSE(looksSolved) << row;
    // No shorter way solves it, and no other row is it seen from another side.
    const Cubies position = CubiesAfter(3, codes);
    EXPECT_EQ(solver.Solve(position, record->shuffleCount, 50'000'000).lower, record->shuffleCount) << rows[row];
    // emplace leaves an existing entry alone, so on a repeat "other" points to the earlier row.
    // Cubies compare equal from whichever side the cube is seen.
    const auto [other, fresh] = positions.emplace(position, row);
    EXPECT_TRUE(fresh) << "row " << row << " is row " << other->second;
  }
}

TEST(VersusSimulationTest, AWrongTurnThatSolvesTheCubeWinsTheRace) {
  // One move from solved: a detour whose wrong turn is that move's undo
  // solves it at once, so the opponent wins more often than by its list alone.
  const FinishSummary summary = SummariseFinishes({{1}, {20}, {48}}, 20000, 7);
  EXPECT_GT(summary.finishedShare, 0.59);
  EXPECT_LT(summary.finishedShare, 0.64);
}

TEST(ShippedTablesTest, TheTableMakerReproducesTheVersusTableByteForByte) {
  EXPECT_EQ(VersusTableText(), Resource("multi"));
}

// The checks follow on from each other on one layout: the turn changes it, its inverse brings it
// back to solved, and four equal turns from there make a full circle.
TEST(CubeLayoutTest, TurnsComposeAsQuarterTurns) {
  for (const int size : {2, 3, 5}) {
    const std::string solved = CubeLayout(size).StickerKey();
    for (int code = 0; code <= 53; ++code) {
      // Code 9 names no layer and code 3 names one that a 2x2x2 lacks; such turns must leave the
      // cube as it is. Their inverse keeps the same layer number and so does nothing either.
      const bool namesALayer = code % 9 >= 1 && code % 9 <= size;
      CubeLayout layout(size);
      layout.Turn(code);
      EXPECT_EQ(layout.StickerKey() != solved, namesALayer) << size << " " << code;
      layout.Turn(Inverse(code));
      EXPECT_EQ(layout.StickerKey(), solved) << size << " " << code;
      for (int turn = 0; turn < 4; ++turn) layout.Turn(code);
      EXPECT_EQ(layout.StickerKey(), solved) << size << " " << code;
    }
  }
}

TEST(CubeLayoutTest, TurningEveryLayerOfAnAxisOnlyTurnsTheWholeCube) {
  CubeLayout layout(3);
  // 19, 20 and 21 are the three Y layers, all turned the same way. The faces stay in one colour,
  // but the colours sit on other sides, so the key differs from that of a new cube.
  for (const int code : {19, 20, 21}) layout.Turn(code);
  EXPECT_TRUE(layout.LooksSolved());
  EXPECT_NE(layout.StickerKey(), CubeLayout(3).StickerKey());
  // A single X layer now breaks the faces, which shows that LooksSolved does not stay true by
  // itself.
  layout.Turn(1);
  EXPECT_FALSE(layout.LooksSolved());
  // Two turns of different axes do not commute.
  CubeLayout xy(3), yx(3);
  xy.Turn(1), xy.Turn(19);
  yx.Turn(19), yx.Turn(1);
  EXPECT_NE(xy.StickerKey(), yx.StickerKey());
}

// The shuffle must leave the cube without symmetry under the three turns tried, or the check that
// the plain key changes would fail.
TEST(CubeLayoutTest, TheOrientationFreeKeyIsTheSameFromEverySide) {
  for (const int size : {2, 3, 4}) {
    CubeLayout layout(size);
    for (const int code : {1, 20, 42, 9 + size}) layout.Turn(code);
    const std::string key = layout.OrientationFreeKey();
    for (const int axis : {0, 1, 2}) {
      CubeLayout turned = layout;
      // Turning each layer of one axis the same way turns the cube as a whole: axis 1 on a 3x3x3
      // gives the codes 19, 20 and 21.
      for (int layer = 1; layer <= size; ++layer) turned.Turn(axis * 18 + layer);
      EXPECT_NE(turned.StickerKey(), layout.StickerKey()) << size;
      EXPECT_EQ(turned.OrientationFreeKey(), key) << size << " " << axis;
    }
    // The key must also tell positions apart; one that was the same for every cube would pass all
    // the checks above.
    CubeLayout other(size);
    other.Turn(1);
    EXPECT_NE(other.OrientationFreeKey(), key) << size;
  }
}

// A record that breaks one rule of the curve, put in place of the last of the
// shipped 3x3x3 table's first 20 stages.
struct BrokenRecord {
  // "rule" is the word the reported break must start with. "line" gets the codes and terms of the
  // shipped stage 20 and builds the record that replaces it, so a case can keep what it does not
  // mean to break.
  const char* name;
  const char* rule;
  std::function<std::string(const std::vector<int>& codes, const StageTerms& terms)> line;
};

void PrintTo(const BrokenRecord& c, std::ostream* os) { *os << c.name; }

// The order is that of the table: stage, size, shuffle count, moves, two-star and three-star
// limits, the stage once more, the shuffle and the warning. The count is taken from the codes, so
// the two agree unless a case edits the line afterwards.
std::string RecordLine(int stage, int size, const std::vector<int>& codes, const StageTerms& t) {
  return std::to_string(stage) + "," + std::to_string(size) + "," + std::to_string(codes.size()) + "," +
         std::to_string(t.moveCount) + "," + std::to_string(t.twoStar) + "," + std::to_string(t.threeStar) + "," +
         std::to_string(stage) + "," + game::FormatShuffleString(codes) + "," + std::to_string(t.warningNum);
}

// The terms are worked out for the length of the given codes, so a changed shuffle does not break
// the rule on terms as well.
std::string Stage20(const std::vector<int>& codes) {
  return RecordLine(20, 3, codes, TermsFor(3, 20, static_cast<int>(codes.size())));
}

class StageRulesTest : public testing::TestWithParam<BrokenRecord> {};

TEST_P(StageRulesTest, CatchesARecordThatBreaksIt) {
  std::vector<std::string> records = Records(StageResource(3), 20);
  // The 20 shipped records must pass first; otherwise a break found later might not come from the
  // record put in.
  ASSERT_TRUE(StageTableBreaks(3, records, nullptr).empty());
  const std::optional<game::StageRecord> stage20 = game::ParseStageRecord(records[19]);
  ASSERT_TRUE(stage20.has_value());
  const std::vector<int> codes = game::ShuffleMoves(stage20->shuffleCount, stage20->shuffleData);
  records[19] = GetParam().line(codes, TermsFor(3, 20, stage20->shuffleCount));
  const std::vector<std::string> breaks = StageTableBreaks(3, records, nullptr);
  // Other breaks may be reported next to the wanted one, as a bad shuffle can offend several
  // rules. The stage number in the prefix makes sure it is stage 20 that was caught.
  EXPECT_TRUE(std::any_of(breaks.begin(), breaks.end(), [](const std::string& b) {
    return b.starts_with(std::string(GetParam().rule) + " 20:");
  })) << Join(breaks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StageRulesTest,
    testing::Values(
        BrokenRecord{"CountAndShuffleDisagree", "unreadable",
                     [](const std::vector<int>& codes, const StageTerms& terms) {
                       // The line starts with "20,3,", so index 5 is where the shuffle count
                       // begins.
                       return RecordLine(20, 3, codes, terms).replace(5, 1, std::to_string(codes.size() + 1));
                     }},
        BrokenRecord{"LayerTheSizeLacks", "code",
                     [](const std::vector<int>&, const StageTerms&) {
                       // 23 is 18 + 5, Y layer 5, and 40 is 36 + 4, Z layer 4; a 3x3x3 has
                       // neither.
                       return Stage20({1, 23, 40});
                     }},
        BrokenRecord{"SameAxisTurnsMerge", "merges",
                     [](const std::vector<int>&, const StageTerms&) {
                       // 1 and 10 turn the same layer forth and back, so the four turns come to
                       // two.
                       return Stage20({1, 10, 19, 37});
                     }},
        BrokenRecord{"EasierThanTheStageBefore", "falls",
                     [](const std::vector<int>&, const StageTerms&) { return Stage20({21}); }},
        BrokenRecord{
            "MoreMovesThanTheCurveGives", "terms",
            [](const std::vector<int>& codes, const StageTerms& terms) {
              return RecordLine(20, 3, codes, {terms.moveCount + 1, terms.twoStar, terms.threeStar, terms.warningNum});
            }},
        BrokenRecord{"TwoStarsForEveryClear", "two-star",
                     [](const std::vector<int>& codes, const StageTerms& terms) {
                       // With a limit of 0 a clear that uses up its last move would still earn two
                       // stars.
                       return RecordLine(20, 3, codes, {terms.moveCount, 0, terms.threeStar, terms.warningNum});
                     }},
        BrokenRecord{
            "ThreeStarsNoHarderThanTwo", "stars",
            [](const std::vector<int>& codes, const StageTerms& terms) {
              return RecordLine(20, 3, codes, {terms.moveCount, terms.twoStar, terms.twoStar, terms.warningNum});
            }},
        BrokenRecord{
            "WarningFromTheStart", "warning",
            [](const std::vector<int>& codes, const StageTerms& terms) {
              // At the start the moves left equal moveCount, so the warning would already be on
              // before the first turn.
              return RecordLine(20, 3, codes, {terms.moveCount, terms.twoStar, terms.threeStar, terms.moveCount});
            }},
        BrokenRecord{"WholeCubeTurnsOnly", "solved",
                     [](const std::vector<int>&, const StageTerms&) {
                       // All three X layers turned alike only turn the whole cube, which leaves it
                       // solved.
                       return Stage20({1, 2, 3});
                     }},
        // Stage 19's layout with the whole cube turned after it.
        BrokenRecord{"StageBeforeSeenFromAnotherSide", "repeat",
                     [](const std::vector<int>&, const StageTerms&) {
                       const std::optional<game::StageRecord> stage19 =
                           game::ParseStageRecord(Records(StageResource(3), 19)[18]);
                       std::vector<int> codes = game::ShuffleMoves(stage19->shuffleCount, stage19->shuffleData);
                       // The three codes turn the whole cube about Y. The text of the shuffle is
                       // now longer and different from stage 19's, so only a comparison free of
                       // orientation finds the repeat.
                       codes.insert(codes.end(), {19, 20, 21});
                       return Stage20(codes);
                     }}),
    testing::PrintToStringParamName());

// Runs the check that needs the 2x2x2 distances, which the cases above, all on the 3x3x3 and with
// a null pointer, do not reach.
TEST(StageRulesTest, CatchesATwoCubeShuffleMadeWithTheYTurnReversed) {
  const TwoCubeDistances distances;
  std::vector<std::string> records = Records(StageResource(2), 20);
  ASSERT_TRUE(StageTableBreaks(2, records, &distances).empty());
  // A record of a maker whose cube turned Y the other way: to it these seven
  // turns were a shortest way; the game's cube is 3 turns from solved after them.
  const std::vector<int> codes{19, 1, 28, 37, 1, 37, 19};
  // The terms fit a difficulty of 7, the number of codes, so the record is consistent in itself
  // and the distance is what gives it away.
  records[19] = RecordLine(20, 2, codes, TermsFor(2, 20, 7));
  const std::vector<std::string> breaks = StageTableBreaks(2, records, &distances);
  EXPECT_TRUE(std::any_of(breaks.begin(), breaks.end(), [](const std::string& b) {
    return b.starts_with("distance 20: 7 turns reach distance 3");
  })) << Join(breaks);
}

}  // namespace
}  // namespace tools
