// When the store sends its save up to the cloud: only after the cloud's copy
// of the run has been merged, so that no save of start values or of a damaged
// file replaces the player's progress there, and never over a copy that does
// not read.

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "bridge/native_protocol.h"
#include "data/run_values.h"
#include "data/session.h"
#include "tests/data/store_access.h"
#include "tests/data/store_fixture.h"

namespace game::testing {
namespace {

namespace objects = native_objects;
namespace methods = native_methods;
using ::testing::Contains;
using ::testing::HasSubstr;

const std::string kCopy = "<DataInfo><Data><Gold>700</Gold></Data></DataInfo>";
// The closing tag does not match the opening one, so the text as a whole is not well-formed XML,
// although a gold value of 700 can be seen in it.
const std::string kDamaged = "<DataInfo><Data><Gold>700</Gol></Data></DataInfo>";

struct Deliveries {
  const char* name;
  std::vector<std::string> copies;  // NativeLoadData texts, one frame each, after start-up
  // Includes the uploads set off by the deliveries themselves. One good copy gives 2: one when it
  // is merged, one for the save after it.
  int uploads;                      // what went up, counting the save after the copies
  int gold;                         // in the last upload
};

void PrintTo(const Deliveries& d, std::ostream* out) { *out << d.name; }

class CloudUploadTest : public StoreTest, public ::testing::WithParamInterface<Deliveries> {
 protected:
  // The gold of each save that went up.
  std::vector<std::string> UploadedGold() {
    // The 6 is the length of "<Gold>", so each entry is the bare text between the tags, such as
    // "700". Each upload must hold a Gold element for this to work.
    std::vector<std::string> gold;
    for (const std::string& text : game.native().savedGames) {
      const std::size_t start = text.find("<Gold>") + 6;
      gold.push_back(text.substr(start, text.find("</Gold>") - start));
    }
    return gold;
  }
};

TEST_P(CloudUploadTest, SavesGoUpOnlyAfterTheCopyOfTheRunIsMerged) {
  const Deliveries& d = GetParam();
  hDataManager& store = StartedStore();
  CurrentSession(store.engine()).signedIn = true;
  // Differs from the 700 in the copy, so the last upload shows which side the gold came from: 5 if
  // the cloud held nothing, 700 after a merge.
  StoreTestAccess::Progress(store).iGold = 5;
  store.SaveData();
  EXPECT_TRUE(game.native().savedGames.empty()) << "a save before the merge stays here";
  for (const std::string& copy : d.copies) {
    game.native().QueueInbound(objects::kDataStore, methods::kNativeLoadData, copy);
    // One frame for each copy, so that a later copy meets the state the earlier one left behind.
    game.RunFrames(1);
  }
  store.SaveData();
  // Stops the test on a wrong count, so back() below is not called on an empty list.
  ASSERT_EQ(static_cast<int>(game.native().savedGames.size()), d.uploads);
  if (d.uploads > 0) {
    EXPECT_EQ(UploadedGold().back(), std::to_string(d.gold));
    EXPECT_EQ(game.native().savedGames.back(), FileText("basicData.xml"));
  }
}

// An empty text means the cloud holds no save, which opens the way just as a merge does: the
// delivery sends 5 gold and the last save sends it again. A damaged copy closes the way even after
// a good one: the merge sends 700, then the final save is held back, leaving 1. In the opposite
// order the good copy opens it again, so its merge and the final save make 2.
INSTANTIATE_TEST_SUITE_P(Copies, CloudUploadTest,
                         ::testing::Values(Deliveries{"NoCopyYet", {}, 0, 0},
                                           Deliveries{"TheCloudHoldsNone", {""}, 2, 5},
                                           Deliveries{"ACopyIsMerged", {kCopy}, 2, 700},
                                           Deliveries{"ACopyThatDoesNotRead", {kDamaged}, 0, 0},
                                           Deliveries{"ACopyThatDoesNotReadAfterAGoodOne", {kCopy, kDamaged}, 1, 700},
                                           Deliveries{"AGoodCopyAfterOneThatDoesNotRead", {kDamaged, kCopy}, 2, 700}),
                         ::testing::PrintToStringParamName());

TEST_F(StoreTest, SavesHeldBackBeforeTheMergeSaySoOnce) {
  hDataManager& store = StartedStore();
  CurrentSession(store.engine()).signedIn = true;
  store.SaveData();
  store.SaveData();
  // ElementsAre matches the whole log, so two held-back saves must leave this one line and nothing
  // else.
  EXPECT_THAT(game.log().Formatted(),
              ::testing::ElementsAre("info cloud: saves go to the cloud once its copy has been merged"));
}

TEST_F(StoreTest, ACopyThatArrivesBeforeStartUpOpensTheCloudAfterTheFileIsRead) {
  PutFile("basicData.xml", ReadFixture("returning_player_basicData.xml"));
  // The store exists here but has not started up; the single frame below has to cover both
  // start-up and the waiting copy.
  hDataManager& store = Store();
  CurrentSession(store.engine()).signedIn = true;
  game.native().QueueInbound(objects::kDataStore, methods::kNativeLoadData, kCopy);
  game.RunFrames(1);
  ASSERT_EQ(game.native().savedGames.size(), 1u);
  // The copy's 700 is lower than the file's 1234, so the higher amount stays. An upload made
  // before the file was read could not show 1234.
  EXPECT_THAT(game.native().savedGames[0], HasSubstr("<Gold>1234</Gold>")) << "the file's progress, merged";
  EXPECT_THAT(game.native().savedGames[0], HasSubstr("<NextStage3>5</NextStage3>"));
}

TEST_F(StoreTest, ASaveThatCouldNotBeWrittenIsNotSentUp) {
  hDataManager& store = StartedStore();
  CurrentSession(store.engine()).signedIn = true;
  store.NativeLoadData(kCopy);
  ASSERT_EQ(game.native().savedGames.size(), 1u);
  // A directory under the temporary file's name makes the next write fail, since it cannot be
  // opened as a file.
  std::filesystem::create_directory(DataFile("basicData.xml.tmp"));
  StoreTestAccess::Progress(store).iGold = 99999;
  store.SaveData();
  EXPECT_EQ(game.native().savedGames.size(), 1u) << "the file still holds the older save";
  EXPECT_THAT(game.log().Formatted(), Contains(HasSubstr("cannot write")));
}

}  // namespace
}  // namespace game::testing
