/*
 * Checks the saved record of an unfinished classic game, kept as one small XML file per pair of
 * cube size and mission. A record is written, found, loaded, replaced and deleted through the
 * store, and finishing a game removes it only after the best time has reached the main save file.
 * The text reader is tested apart from the store with damaged input, where a bad number becomes
 * zero and a lost shuffle stays empty. The label test covers how best times are shown.
 */
#include "data/classic_records.h"

#include <gtest/gtest.h>

#include "tests/data/store_fixture.h"

namespace game {
namespace {

using testing::ReadFixture;
using testing::StoreTest;

TEST_F(StoreTest, AClassicRecordIsSavedLoadedFoundAndDeleted) {
  hDataManager& store = StartedStore();
  EXPECT_FALSE(store.IsSimulDataExist(3, 1));
  // The first 3 is the cube size and the later 3 the move count, followed by the mission. The file
  // name puts the size first: "3simuldata1.xml".
  store.SaveSimulationTime(0, 4, 17, 62, 3, "|12|40|3|21|30", 3, 1);
  EXPECT_EQ(FileText("3simuldata1.xml"), ReadFixture("3simuldata1.xml"));
  EXPECT_TRUE(store.IsSimulDataExist(3, 1));
  EXPECT_FALSE(store.IsSimulDataExist(3, 2));

  const SimulationRecord loaded = store.LoadSimulationTime(3, 1);
  EXPECT_EQ((std::array{loaded.hour, loaded.min, loaded.sec, loaded.tick, loaded.moveCount}),
            (std::array{0, 4, 17, 62, 3}));
  EXPECT_EQ(loaded.shuffle, "|12|40|3|21|30");

  // Saving again replaces the texts in place.
  store.SaveSimulationTime(1, 0, 0, 5, 3, "|12", 9, 1);
  EXPECT_EQ(store.LoadSimulationTime(3, 1).shuffle, "|12");
  // The move count becomes 9 while the record is still found under size 3, which tells the two
  // arguments apart.
  EXPECT_EQ(store.LoadSimulationTime(3, 1).moveCount, 9);

  store.DestroySimulationFile(3, 1);
  EXPECT_FALSE(store.IsSimulDataExist(3, 1));
  store.DestroySimulationFile(3, 1);  // nothing left to delete
  const SimulationRecord none = store.LoadSimulationTime(3, 1);
  EXPECT_EQ((std::array{none.hour, none.min, none.sec, none.tick, none.moveCount}), (std::array{0, 0, 0, 0, 0}));
  // An empty optional, not an empty string, is how a caller learns that there is no game to
  // resume.
  EXPECT_FALSE(none.shuffle.has_value());
}

// The order inside FinishClassicGame matters: deleting the record before the save succeeds would
// lose both the game and its result when the disk refuses the write.
TEST_F(StoreTest, AFinishedClassicGameLeavesItsRecordOnlyOnceTheSolveIsSaved) {
  hDataManager& store = StartedStore();
  store.SaveSimulationTime(0, 1, 2, 3, 4, "|12|40", 2, 0);
  // A save that cannot be written: the game to resume is all the player has.
  std::filesystem::create_directories(DataFile("basicData.xml.tmp") / "in the way");
  store.FinishClassicGame(4, 0, {0, 1, 2, 3});
  EXPECT_TRUE(store.IsSimulDataExist(4, 0));

  // With the folder gone the temporary file can be written, so the same call now goes through.
  std::filesystem::remove_all(DataFile("basicData.xml.tmp"));
  store.FinishClassicGame(4, 0, {0, 1, 2, 3});
  EXPECT_FALSE(store.IsSimulDataExist(4, 0));
  // The element name ends in size 4 and mission 0, and the minute part of 0:01:02.03 is 1.
  EXPECT_NE(FileText("basicData.xml").find("<SimulBestTimeMin40>1</SimulBestTimeMin40>"), std::string::npos);
}

TEST_F(StoreTest, PairsOutsideTheSizesAndMissionsNameNoFile) {
  hDataManager& store = StartedStore();
  // Valid sizes are 2 to 8 and missions 0 to 7; these pairs sit one step outside each limit.
  for (const auto& [size, mission] : {std::pair{1, 0}, std::pair{9, 0}, std::pair{3, -1}, std::pair{3, 8}}) {
    store.SaveSimulationTime(0, 1, 2, 3, size, "|1", 1, mission);
    EXPECT_FALSE(store.IsSimulDataExist(size, mission));
    EXPECT_FALSE(store.LoadSimulationTime(size, mission).shuffle.has_value());
  }
  EXPECT_EQ(SimulationRecordFileName(8, 7), "8simuldata7.xml");
  EXPECT_EQ(SimulationRecordFileName(2, 0), "2simuldata0.xml");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(game.dataDir())) ++files;
  EXPECT_EQ(files, 1u);  // the save file only
}

// The fields are read one by one, so a bad one does not spoil the rest: "x" and the absent seconds
// give 0, a tick too large for an int gives 0, and the spaces around 8 are accepted.
TEST(ClassicRecordTextTest, MissingOrUnreadableNumbersAreZero) {
  const SimulationRecord record = ReadSimulationRecord(
      "<DataInfo><Data><hour>x</hour><min>3</min><tick>99999999999</tick><moveCount> 8 </moveCount></Data></DataInfo>");
  EXPECT_EQ((std::array{record.hour, record.min, record.sec, record.tick, record.moveCount}),
            (std::array{0, 3, 0, 0, 8}));
  EXPECT_FALSE(record.shuffle.has_value());
  EXPECT_FALSE(ReadSimulationRecord("not xml").shuffle.has_value());
  // A damaged file is rewritten as a whole record.
  const std::string rewritten = SimulationRecordText({0, 1, 2, 3, "|5", 4}, "<DataInfo><Data><hour>");
  EXPECT_EQ(ReadSimulationRecord(rewritten).shuffle, "|5");
  EXPECT_EQ(ReadSimulationRecord(rewritten).sec, 2);
}

// Parts are padded to two digits but not cut, so 123 hours keep three. An hour of 99999 marks an
// empty slot only when the other parts are zero.
TEST(BestTimeLabelTest, FormatsTwoDigitPartsAndShowsZerosForAnEmptySlot) {
  struct Case {
    int hour, min, sec, tick;
    const char* label;
  };
  const Case cases[] = {
      {0, 1, 5, 30, "00:01:05.30"},    {99999, 0, 0, 0, "00:00:00.00"},
      {12, 59, 59, 99, "12:59:59.99"}, {0, 0, 0, 7, "00:00:00.07"},
      {123, 4, 0, 0, "123:04:00.00"},  {99999, 1, 0, 0, "99999:01:00.00"},  // only an empty slot is hidden
  };
  for (const Case& c : cases) EXPECT_EQ(FormatBestTime(c.hour, c.min, c.sec, c.tick), c.label);
}

}  // namespace
}  // namespace game
