/*
 * Checks how stage text becomes a playable game: lines are read from a resource, split into
 * records, and copied into the state that CurrentGame returns. The first tests call the parsing
 * functions on literal text. The others start a store, overwrite single table rows through
 * StoreTestAccess, and then look at the state after StartStage or SetUpVersusGame. Loading the
 * play scene takes effect in a later frame, so those tests run a frame before counting loads. The
 * stage select test at the end covers a small save file of its own.
 */
#include "data/stage_tables.h"

#include <gtest/gtest.h>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "tests/data/store_access.h"
#include "tests/data/store_fixture.h"

namespace game {
namespace {

using testing::ReadFixture;
using testing::StoreTest;

TEST(StageTableLinesTest, TheHeaderIsSkippedAndMissingLinesAreEmpty) {
  // The size of the array decides how many lines are taken. Both "\r\n" and "\n" end a line, and
  // no "\r" may stay in the text.
  std::array<std::string, 4> lines;
  ReadTableLines("header\r\nfirst\r\nsecond\nthird", lines);
  EXPECT_EQ(lines, (std::array<std::string, 4>{"first", "second", "third", ""}));
  // The array still holds the lines of the first call, so this also shows that old content is
  // cleared.
  ReadTableLines("", lines);
  EXPECT_EQ(lines, (std::array<std::string, 4>{}));
  std::array<std::string, 1> one;
  // Lines beyond the array are ignored, here "b".
  ReadTableLines("h\na\nb\n", one);
  EXPECT_EQ(one[0], "a");
}

// `line` is one raw table row, and `reads` says whether ParseStageRecord accepts it.
struct RecordCase {
  const char* line;
  bool reads;
};

TEST(StageRecordTest, OnlyWholeRecordsRead) {
  // A record needs at least nine comma-separated fields, and more are ignored. The size must be
  // from 2 to 8, and each shuffle code needs its own "|" before it, so "14|25" and "|14||25" both
  // fail.
  const RecordCase cases[] = {
      {"7,3,2,12,4,8,31,|14|25,3", true},
      {"0,8,0,1,0,0,0,,0", true},     // no shuffle at all
      {"x,3,1,5,2,3,1,|57,1", true},  // field 0 is not read; codes above 53 are kept
      {"7,3,2,12,4,8,31,|14|25,3,extra", true},
      {"7,3,2,12,4,8,31,|14|25", false},  // eight fields
      {"", false},
      {"7,9,2,12,4,8,31,|14|25,3", false},  // no 9x9x9 cube
      {"7,1,2,12,4,8,31,|14|25,3", false},
      {"7,3,-2,12,4,8,31,|14|25,3", false},
      {"7,3,2,twelve,4,8,31,|14|25,3", false},
      {"7,3,2,12,4,8,31,14|25,3", false},  // the shuffle must open with "|"
      {"7,3,2,12,4,8,31,|14||25,3", false},
      {"7,3,2,12,4,8,31,|14|-25,3", false},
      {"7,3,2,12,4,8,31,|14|25,", false},
  };
  for (const RecordCase& c : cases) EXPECT_EQ(ParseStageRecord(c.line).has_value(), c.reads) << c.line;
  // Dereferenced without a check, which relies on the first case above having been accepted.
  const StageRecord record = *ParseStageRecord("7,3,2,12,4,8,31,|14|25,3");
  // The fields after the ignored first one, in order: size 3, 2 shuffle turns, 12 moves, star
  // limits 4 and 8, file 31, and then 3 from behind the shuffle text.
  EXPECT_EQ((std::array{record.cubeSize, record.shuffleCount, record.moveCount, record.twoStar, record.threeStar,
                        record.fileName, record.warningNum}),
            (std::array{3, 2, 12, 4, 8, 31, 3}));
  EXPECT_EQ(record.shuffleData, "|14|25");
}

// The result is all or nothing: one code that doesn't read, as in "|14|x", gives an empty list and
// not the codes before it.
TEST(StageRecordTest, ACountOfZeroMeansNoShuffleWhateverTheTextHolds) {
  EXPECT_EQ(ShuffleMoves(0, "|14|25"), std::vector<int>{});
  EXPECT_EQ(ShuffleMoves(2, "|14|25"), (std::vector<int>{14, 25}));
  EXPECT_EQ(ShuffleMoves(2, "|14|x"), std::vector<int>{});
  EXPECT_EQ(ShuffleMoves(1, ""), std::vector<int>{});
}

class StageStartTest : public StoreTest {
 protected:
  int inGameLoads = 0;
  void SetUp() override {
    game.engine().RegisterScene(eSCENE_INGAME, [this](platform::Engine&) { ++inGameLoads; });
  }
};

TEST_F(StageStartTest, SizesOutsideThreeToEightReadTheSmallestTable) {
  hDataManager& store = StartedStore();
  // Entry i is the table for cube size i + 2. Addresses are compared instead of text, so two
  // tables with equal rows can't be mistaken for each other.
  const std::array<const std::array<std::string, kStageCount>*, 7> tables{
      &StoreTestAccess::StageLines(store, 2), &StoreTestAccess::StageLines(store, 3),
      &StoreTestAccess::StageLines(store, 4), &StoreTestAccess::StageLines(store, 5),
      &StoreTestAccess::StageLines(store, 6), &StoreTestAccess::StageLines(store, 7),
      &StoreTestAccess::StageLines(store, 8)};
  for (int size = 2; size <= 8; ++size) EXPECT_EQ(&store.GetStageData(size, 7), &(*tables[size - 2])[7]) << size;
  for (const int size : {-3, 0, 1, 9, 100})
    EXPECT_EQ(&store.GetStageData(size, 7), &StoreTestAccess::StageLines(store, 2)[7]) << size;
  // A row outside the table gives an empty string, unlike a size outside the range, which falls
  // back to the table for size 2.
  EXPECT_EQ(store.GetStageData(3, -1), "");
  EXPECT_EQ(store.GetStageData(3, kStageCount), "");
  EXPECT_EQ(store.GetMultiData(-1), "");
  EXPECT_EQ(store.GetMultiData(kVersusRowCount), "");
}

TEST_F(StageStartTest, StageOneIsTheSecondLineOfEachShippedResource) {
  hDataManager& store = StartedStore();
  for (int size = 2; size <= 8; ++size) {
    const std::string resource = game.engine().LoadTextResource("cube" + std::to_string(size) + "stage").value_or("");
    // The first line is the header, so stage 1 begins just after the first line break; the length
    // passed to substr is the next break minus that start.
    const std::size_t second = resource.find('\n') + 1;
    EXPECT_EQ(store.GetStageData(size, 0), resource.substr(second, resource.find('\n', second) - second)) << size;
    // The last row being filled shows that the resource has as many lines as the table expects.
    EXPECT_FALSE(store.GetStageData(size, kStageCount - 1).empty()) << size;
  }
  EXPECT_FALSE(store.GetMultiData(kVersusRowCount - 1).empty());
}

TEST_F(StageStartTest, StageNReadsRowNMinusOneIntoTheStageRecordAndLoadsThePlayScreen) {
  hDataManager& store = StartedStore();
  // Stage 12 is row 11, since stages count from 1 and rows from 0.
  StoreTestAccess::StageLines(store, 4)[11] = "12,4,3,20,6,9,77,|3|12|41,4";
  // Set to another mode first, so that the style check below proves StartStage changes it.
  CurrentGame(store.engine()).style = eGameStyle_Multi;
  ASSERT_TRUE(store.StartStage(4, 12));
  EXPECT_EQ(CurrentGame(store.engine()).stage, 12);
  // 20 appears twice: the record's move count fills both the allowance and the moves left at the
  // start.
  EXPECT_EQ((std::array{CurrentGame(store.engine()).cubeSize, CurrentGame(store.engine()).shuffleTurns,
                        CurrentGame(store.engine()).moveAllowance, CurrentGame(store.engine()).moveCount,
                        CurrentGame(store.engine()).twoStarMoves, CurrentGame(store.engine()).threeStarMoves,
                        CurrentGame(store.engine()).fileName, CurrentGame(store.engine()).warningMoves,
                        CurrentGame(store.engine()).style}),
            (std::array{4, 3, 20, 20, 6, 9, 77, 4, static_cast<int>(eGameStyle_Stage)}));
  EXPECT_EQ(CurrentGame(store.engine()).shuffle, "|3|12|41");
  game.RunFrames(1);
  EXPECT_EQ(inGameLoads, 1);
}

TEST_F(StageStartTest, AStageThatCannotBePlayedStartsNothing) {
  hDataManager& store = StartedStore();
  StoreTestAccess::StageLines(store, 3)[0] = "1,3,1,5,2,3,1,|4,1";
  // One good start comes first, so there is a known state and a load count of 1 that the refused
  // starts must leave alone.
  ASSERT_TRUE(store.StartStage(3, 1));
  game.RunFrames(1);
  const std::string shuffleBefore = CurrentGame(store.engine()).shuffle;
  StoreTestAccess::StageLines(store, 3)[1] = "2,3,1,5";             // a short record
  StoreTestAccess::StageLines(store, 3)[2] = "3,5,1,5,2,3,1,|4,1";  // a record of another size
  StoreTestAccess::StageLines(store, 3)[3] = "";                    // a line the resource did not have
  struct Start {
    int size, stage;
  };
  // Stages 0 and 501 and sizes 1 and 9 are refused too, although GetStageData answers such sizes
  // with a row from the smallest table.
  for (const Start start :
       {Start{3, 2}, Start{3, 3}, Start{3, 4}, Start{3, 0}, Start{3, 501}, Start{1, 1}, Start{9, 1}}) {
    EXPECT_FALSE(store.StartStage(start.size, start.stage)) << start.size << " " << start.stage;
  }
  // A scene load requested by mistake would only be counted once a frame runs.
  game.RunFrames(1);
  EXPECT_EQ(inGameLoads, 1);
  EXPECT_EQ(CurrentGame(store.engine()).stage, 1);
  EXPECT_EQ(CurrentGame(store.engine()).shuffle, shuffleBefore);
}

TEST_F(StageStartTest, AVersusRowIsAlwaysPlayedOnTheThreeCube) {
  hDataManager& store = StartedStore();
  StoreTestAccess::VersusRows(store)[17] = "17,3,4,0,|1|20|38|47";
  StoreTestAccess::VersusRows(store)[18] = "18,3,four,0,|1";
  // A size left over from another game; setting up the versus row must replace it with 3.
  CurrentGame(store.engine()).cubeSize = 7;
  CurrentGame(store.engine()).moveAllowance = 25;
  CurrentGame(store.engine()).versusRow = 17;
  store.SetUpVersusGame();
  EXPECT_EQ(CurrentGame(store.engine()).cubeSize, 3);
  EXPECT_EQ(CurrentGame(store.engine()).shuffleTurns, 4);
  EXPECT_EQ(CurrentGame(store.engine()).shuffle, "|1|20|38|47");
  // The row gives no move count here: the 25 comes from the allowance set before the call.
  EXPECT_EQ(CurrentGame(store.engine()).moveCount, 25);

  CurrentGame(store.engine()).versusRow = 18;
  store.SetUpVersusGame();
  // "four" doesn't read as a number, so the row counts as having no shuffle. The values of row 17
  // must be cleared and not carried over.
  EXPECT_EQ(CurrentGame(store.engine()).shuffleTurns, 0);
  EXPECT_EQ(CurrentGame(store.engine()).shuffle, "");
}

TEST_F(StoreTest, StageSelectStateRoundTripsAndDefaultsToTheThreeCube) {
  hDataManager& store = StartedStore();
  EXPECT_EQ(store.stageSelectKind(), 3);
  // Remembering a size writes the file at once, so it can be compared with the fixture without a
  // separate save.
  store.RememberStageSelectKind(6);
  EXPECT_EQ(FileText("stageSelect.xml"), ReadFixture("stageSelect.xml"));
  store.StageSelectLoad();
  EXPECT_EQ(store.stageSelectKind(), 6);

  // The store holds 6 when the first text is loaded, so a load that finds no usable value must go
  // back to 3 and not keep what was there.
  for (const char* text :
       {"<DataInfo><Data></Data></DataInfo>", "<DataInfo><Data><stageSelect>big</stageSelect>", "garbage"}) {
    PutFile("stageSelect.xml", text);
    store.StageSelectLoad();
    EXPECT_EQ(store.stageSelectKind(), 3) << text;
  }
  // A file without the element gets it on the next save.
  PutFile("stageSelect.xml", "<DataInfo><Data><other>1</other></Data></DataInfo>");
  store.RememberStageSelectKind(5);
  store.StageSelectLoad();
  EXPECT_EQ(store.stageSelectKind(), 5);
  // The new element is added to the existing file, and the unknown one beside it stays.
  EXPECT_NE(FileText("stageSelect.xml").find("<other>1</other>"), std::string::npos);
}

}  // namespace
}  // namespace game
