// The shipped stage and versus tables: every record reads, keeps the rules of
// the difficulty curve, and the table maker makes the same bytes again.

#include <gtest/gtest.h>

#include <set>

#include "data/stage_tables.h"
#include "platform/files.h"
#include "tools/lib/cube_layout.h"
#include "tools/lib/table_maker.h"

namespace tools {
namespace {

std::string Resource(const std::string& name) {
  return platform::ReadTextFile(std::filesystem::path(BRINDLETON_ASSET_DIR) / "text" / (name + ".txt")).value_or("");
}

std::string StageResource(int size) { return Resource("cube" + std::to_string(size) + "stage"); }

std::vector<std::string> Records(const std::string& text, std::size_t count) {
  std::vector<std::string> lines(count);
  game::ReadTableLines(text, lines);
  return lines;
}

int Inverse(int code) { return code % 18 < 9 ? code + 9 : code - 9; }

// Valid turns of the size; never a turn undone at once nor three alike running.
void ExpectPlainShuffle(const std::vector<int>& codes, int size, const std::string& where) {
  for (std::size_t i = 0; i < codes.size(); ++i) {
    EXPECT_LE(codes[i], 53) << where;
    EXPECT_GE(codes[i] % 9, 1) << where;
    EXPECT_LE(codes[i] % 9, size) << where;
    if (i >= 1) {
      EXPECT_NE(codes[i], Inverse(codes[i - 1])) << where;
    }
    if (i >= 2) {
      EXPECT_FALSE(codes[i] == codes[i - 1] && codes[i] == codes[i - 2]) << where;
    }
  }
}

std::string LayoutAfter(int size, const std::vector<int>& codes, bool& looksSolved) {
  CubeLayout layout(size);
  for (const int code : codes) layout.Turn(code);
  looksSolved = layout.LooksSolved();
  return layout.StickerKey();
}

TEST(ShippedTablesTest, EveryStageReadsAndKeepsTheRulesOfTheCurve) {
  std::array<std::vector<int>, 9> lengths;  // by size, then stage - 1
  for (int size = 2; size <= 8; ++size) {
    const std::string text = StageResource(size);
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 501) << size;
    std::set<std::string> layouts;
    const std::vector<std::string> records = Records(text, 500);
    for (int stage = 1; stage <= 500; ++stage) {
      const std::string where = std::to_string(size) + "/" + std::to_string(stage);
      const std::optional<game::StageRecord> record = game::ParseStageRecord(records[stage - 1]);
      ASSERT_TRUE(record.has_value()) << where;
      EXPECT_EQ(record->cubeSize, size) << where;
      const std::vector<int> codes = game::ShuffleMoves(record->shuffleCount, record->shuffleData);
      ASSERT_EQ(static_cast<int>(codes.size()), record->shuffleCount) << where;
      ExpectPlainShuffle(codes, size, where);
      lengths[size].push_back(record->shuffleCount);

      if (stage == 1) {
        EXPECT_EQ(record->shuffleCount, 1) << where;
      }
      EXPECT_LE(record->shuffleCount, kLongestShuffle) << where;
      // Undoing the shuffle fits, and a solve at par earns three stars.
      const int slackAtPar = record->moveCount - record->shuffleCount;
      EXPECT_GE(slackAtPar, 2) << where;
      EXPECT_LE(record->threeStar, slackAtPar) << where;
      // Near par: about a tenth of the shuffle over par at most, and never more than five moves.
      EXPECT_LE(slackAtPar - record->threeStar, std::min(5, record->shuffleCount / 10)) << where;
      EXPECT_LT(record->twoStar, record->threeStar) << where;
      EXPECT_GE(record->twoStar, 0) << where;
      EXPECT_GE(record->warningNum, 2) << where;
      EXPECT_LE(record->warningNum, 5) << where;
      EXPECT_LT(record->warningNum, record->moveCount) << where;

      bool looksSolved = false;
      EXPECT_TRUE(layouts.insert(LayoutAfter(size, codes, looksSolved)).second) << "repeated layout " << where;
      EXPECT_FALSE(looksSolved) << where;
    }
  }
  for (int size = 2; size <= 8; ++size) {
    EXPECT_TRUE(std::is_sorted(lengths[size].begin(), lengths[size].end())) << size;
    EXPECT_GT(lengths[size].back(), lengths[size][1]) << size;
    if (size > 2) {
      for (int stage = 0; stage < 500; ++stage) {
        EXPECT_GE(lengths[size][stage], lengths[size - 1][stage]);
      }
    }
  }
}

TEST(ShippedTablesTest, EveryVersusRowIsAShortThreeCubeRace) {
  const std::string text = Resource("multi");
  ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 101);
  const std::vector<int> chosen = VersusShuffleLengths();
  const std::vector<std::string> rows = Records(text, 100);
  for (int row = 0; row < 100; ++row) {
    const std::optional<game::VersusRecord> record = game::ParseVersusRow(rows[row]);
    ASSERT_TRUE(record.has_value()) << row;
    const std::vector<int> codes = game::ShuffleMoves(record->shuffleCount, record->shuffleData);
    ASSERT_EQ(static_cast<int>(codes.size()), record->shuffleCount) << row;
    EXPECT_EQ(record->shuffleCount, chosen[row]) << row;
    EXPECT_GE(record->shuffleCount, 1) << row;
    ExpectPlainShuffle(codes, 3, "row " + std::to_string(row));
    bool looksSolved = false;
    LayoutAfter(3, codes, looksSolved);
    EXPECT_FALSE(looksSolved) << row;
  }
}

TEST(ShippedTablesTest, TheTableMakerReproducesTheShippedFilesByteForByte) {
  for (int size = 2; size <= 8; ++size) EXPECT_EQ(StageTableText(size), StageResource(size)) << size;
  EXPECT_EQ(VersusTableText(), Resource("multi"));
}

TEST(CubeLayoutTest, TurnsComposeAsQuarterTurns) {
  for (const int size : {2, 3, 5}) {
    const std::string solved = CubeLayout(size).StickerKey();
    for (int code = 0; code <= 53; ++code) {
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
  for (const int code : {19, 20, 21}) layout.Turn(code);
  EXPECT_TRUE(layout.LooksSolved());
  EXPECT_NE(layout.StickerKey(), CubeLayout(3).StickerKey());
  layout.Turn(1);
  EXPECT_FALSE(layout.LooksSolved());
  // Two turns of different axes do not commute.
  CubeLayout xy(3), yx(3);
  xy.Turn(1), xy.Turn(19);
  yx.Turn(19), yx.Turn(1);
  EXPECT_NE(xy.StickerKey(), yx.StickerKey());
}

}  // namespace
}  // namespace tools
