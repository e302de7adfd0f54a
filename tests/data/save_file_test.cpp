/*
 * Drives the store through whole save and load rounds on real files in a test's data folder and
 * checks the XML that results. A test puts a file in place, starts the store, changes fields
 * through StoreTestAccess, saves, and then reads the file back with pugixml instead of the store's
 * own reader. Where a save must also load, a second headless game opens the same folder and its
 * fields are compared with the first one's. The last tests follow the same bytes to and from the
 * cloud side, which the fake native layer records in savedGames.
 */
#include "data/save_file.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "bridge/native_protocol.h"
#include "data/run_values.h"
#include "data/session.h"
#include "tests/data/store_access.h"
#include "tests/data/store_fixture.h"

namespace game {
namespace {

using testing::ReadFixture;
using testing::StoreTest;

namespace objects = native_objects;
namespace methods = native_methods;

// Names come back in document order, which the tests on element placement rely on. Text without
// DataInfo/Data gives an empty list, since pugixml lets a missing node be walked like an empty
// one.
std::vector<std::string> ElementNames(const std::string& text) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(text.c_str()));
  std::vector<std::string> names;
  for (const pugi::xml_node child : document.child("DataInfo").child("Data").children()) names.push_back(child.name());
  return names;
}

// A missing element and an empty one both give "", so this can't show that an element exists;
// ElementNames does that.
std::string ElementText(const std::string& text, const char* name) {
  pugi::xml_document document;
  document.load_string(text.c_str());
  return document.child("DataInfo").child("Data").child(name).text().get();
}

TEST_F(StoreTest, TheFirstUpdateOfAFileAppendsSaveCountAsItsLastElement) {
  const std::string firstRun = ReadFixture("first_run_basicData.xml");
  PutFile("basicData.xml", firstRun);
  // The fake device offers a different identifier from the one in the file, so the uuid check
  // below shows that the stored one wins.
  game.native().deviceUuid = "not-asked-for";
  hDataManager& store = StartedStore();
  EXPECT_EQ(store.progress().uuid, "00000000-0000-4000-8000-000000000000");
  StoreTestAccess::Progress(store).iGold = 5;
  StoreTestAccess::Progress(store).iSaveCount = 3;
  store.SaveData();

  const std::vector<std::string> before = ElementNames(firstRun);
  const std::vector<std::string> after = ElementNames(FileText("basicData.xml"));
  ASSERT_EQ(before.size(), 289u);
  ASSERT_EQ(after.size(), 290u);
  // This form of std::equal reads as many elements from `after` as `before` has, so the size
  // assertions above must come first.
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
  EXPECT_EQ(after.back(), "iSaveCount");
  EXPECT_EQ(ElementText(FileText("basicData.xml"), "iSaveCount"), "3");
  EXPECT_EQ(ElementText(FileText("basicData.xml"), "Gold"), "5");
}

TEST_F(StoreTest, AnUpdateWritesMissingElementsInTheirPlaceAndKeepsUnknownOnesAfterTheirNeighbour) {
  PutFile("basicData.xml",
          "<?xml version=\"1.0\"?><DataInfo><Data><Gold>7</Gold><Extra>x</Extra><uuid>u-u-u-u-u</uuid></Data>"
          "</DataInfo>");
  hDataManager& store = StartedStore();
  EXPECT_EQ(store.progress().iGold, 7);
  store.SaveData();

  const std::vector<std::string> names = ElementNames(FileText("basicData.xml"));
  // The 289 elements of a first-run file, plus iSaveCount, plus the unknown Extra.
  ASSERT_EQ(names.size(), 291u);
  // The file went straight from Extra to uuid. MaxGold and Item belong after Gold, but Extra stays
  // directly behind the neighbour it had, so they follow it.
  EXPECT_EQ((std::vector<std::string>(names.begin(), names.begin() + 4)),
            (std::vector<std::string>{"Gold", "Extra", "MaxGold", "Item"}));
  // Without the unknown one, the order of a new file, "iSaveCount" last.
  std::vector<std::string> known = names;
  std::erase(known, "Extra");
  std::vector<std::string> expected = ElementNames(ReadFixture("first_run_basicData.xml"));
  expected.push_back("iSaveCount");
  EXPECT_EQ(known, expected);
  EXPECT_EQ(names.back(), "iSaveCount");
  EXPECT_EQ(ElementText(FileText("basicData.xml"), "Extra"), "x");

  platform::headless::HeadlessGame second(game.dataDir());
  hDataManager& reloaded = hDataManager::getInstance(second.engine());
  second.RunFrames(1);
  // Comparing the text a new file would get covers all the fields the writer puts out, without
  // listing them here.
  EXPECT_EQ(NewSaveFileText(reloaded.progress()), NewSaveFileText(store.progress()));
}

// One file content and what a start makes of it: `text` goes to disk as it is, and the two numbers
// are the gold and the 3x3 clear time expected in memory.
struct DamagedFileCase {
  const char* label;
  std::string text;
  int gold;
  int clearTime3;
};

// PrintToStringParamName builds the test names from this output, so labels must be unique and made
// of letters, digits or underscores.
void PrintTo(const DamagedFileCase& c, std::ostream* out) { *out << c.label; }

class DamagedSaveFileTest : public StoreTest, public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(DamagedSaveFileTest, StartsWithWhatCanBeReadAndRewritesAWholeFile) {
  PutFile("basicData.xml", GetParam().text);
  hDataManager& store = StartedStore();
  // A file that is there but unreadable, even an empty one, doesn't count as a first use.
  EXPECT_FALSE(store.isFirstUse());
  EXPECT_EQ(store.progress().iGold, GetParam().gold);
  EXPECT_EQ(store.progress().i3x3ClearTime, GetParam().clearTime3);
  EXPECT_EQ(store.progress().iHintItem, 1);

  store.SaveData();
  const std::vector<std::string> names = ElementNames(FileText("basicData.xml"));
  // At least the 289 elements of a first run and iSaveCount; a lower bound leaves room for
  // elements kept from the damaged text.
  EXPECT_GE(names.size(), 290u);
  platform::headless::HeadlessGame second(game.dataDir());
  hDataManager& reloaded = hDataManager::getInstance(second.engine());
  second.RunFrames(1);
  EXPECT_EQ(NewSaveFileText(reloaded.progress()), NewSaveFileText(store.progress()));
}

// `extra` counts from the start of the marker, not from its end. The tag "<ithreeClearTime>" has
// 17 characters, so 19 keeps the tag and the first two characters of its value. The marker must
// occur in the text.
std::string CutBefore(const std::string& text, const std::string& marker, std::size_t extra) {
  return text.substr(0, text.find(marker) + extra);
}

// In RowsOfWords the file parses as XML and only some values make no sense, so Gold 9 and the
// clear time 5000 must survive beside them.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveFileTest,
    ::testing::Values(
        DamagedFileCase{"NotXml", "this is not a save file", 0, kEmptyClearTime},
        DamagedFileCase{"Empty", "", 0, kEmptyClearTime},
        DamagedFileCase{"OtherRoot", "<Other><Data><Gold>5</Gold></Data></Other>", 0, kEmptyClearTime},
        DamagedFileCase{"NoData", "<DataInfo><Gold>5</Gold></DataInfo>", 0, kEmptyClearTime},
        // Cut inside the clear time: the elements before it are whole, the cut one is not trusted.
        DamagedFileCase{"CutShort", CutBefore(ReadFixture("returning_player_basicData.xml"), "<ithreeClearTime>", 19),
                        1234, kEmptyClearTime},
        DamagedFileCase{"RowsOfWords",
                        "<DataInfo><Data><Gold>9</Gold><ithreeClearTime>5000</ithreeClearTime>"
                        "<stageStar2>a|b|c</stageStar2><cubeBuyData>||||</cubeBuyData><bestTimeHour2>x</bestTimeHour2>"
                        "<SimulBestTimeHour20>soon</SimulBestTimeHour20><isSound>maybe</isSound></Data></DataInfo>",
                        9, 5000}),
    ::testing::PrintToStringParamName());

TEST_F(StoreTest, ASaveThatCannotFinishLeavesThePreviousFileWhole) {
  hDataManager& store = StartedStore();
  const std::string before = FileText("basicData.xml");
  // The temporary file cannot be made, as when the game dies before the rename.
  std::filesystem::create_directory(DataFile("basicData.xml.tmp"));
  // Gold differs from what the first start saved, so a write that got through would change the
  // bytes compared below.
  StoreTestAccess::Progress(store).iGold = 99;
  store.SaveData();
  EXPECT_EQ(FileText("basicData.xml"), before);
}

TEST_F(StoreTest, ASignedInSaveSendsExactlyTheBytesJustWritten) {
  hDataManager& store = StartedStore();
  EXPECT_TRUE(game.native().savedGames.empty());  // not signed in at the first run's save
  CurrentSession(store.engine()).signedIn = true;
  store.NativeLoadData("");  // the cloud holds no copy yet
  StoreTestAccess::Progress(store).iGold = 31;
  store.SaveData();
  // One upload answers the empty cloud copy and the other comes from SaveData, so the last save is
  // at index 1.
  ASSERT_EQ(game.native().savedGames.size(), 2u);
  EXPECT_EQ(game.native().savedGames[1], FileText("basicData.xml"));
  EXPECT_EQ(ElementText(game.native().savedGames[1], "Gold"), "31");
}

TEST_F(StoreTest, ACloudCopyIsKeptMergedAndSaved) {
  hDataManager& store = StartedStore();
  CurrentSession(store.engine()).signedIn = true;
  const std::string copy = "<DataInfo><Data><Gold>50</Gold><NextStage5>3</NextStage5></Data></DataInfo>";
  // Queued as a native message, so it reaches the store through the bridge during the next frame
  // and not at this call.
  game.native().QueueInbound(objects::kDataStore, methods::kNativeLoadData, copy);
  game.RunFrames(1);
  EXPECT_EQ(FileText("basicData_native.xml"), copy);
  EXPECT_EQ(store.progress().iGold, 50);
  // Tables by cube size start at size 2, so NextStage5 lands at index 5 - 2 = 3.
  EXPECT_EQ(store.progress().iNextStage[3], 3);
  EXPECT_EQ(ElementText(FileText("basicData.xml"), "Gold"), "50");
  ASSERT_EQ(game.native().savedGames.size(), 1u);
  EXPECT_EQ(game.native().savedGames[0], FileText("basicData.xml"));

  // A copy that is not a save file merges nothing.
  game.native().QueueInbound(objects::kDataStore, methods::kNativeLoadData, "<DataInfo><Data><Gold>900");
  // The cut text offers 900 gold, more than the 50 held, so reading even its first element would
  // show in the check below.
  game.RunFrames(1);
  EXPECT_EQ(store.progress().iGold, 50);
  EXPECT_EQ(game.native().savedGames.size(), 1u) << "nothing is sent up over a copy that does not read";
}

}  // namespace
}  // namespace game
