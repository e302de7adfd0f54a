#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "tests/data/store_fixture.h"

namespace game {
namespace {

using testing::ReadFixture;
using testing::StoreTest;

namespace objects = native_objects;
namespace methods = native_methods;

struct EarlyMessage {
  const char* object;
  const char* method;
  std::string text;
  int gold;  // the player's gold afterwards: what the message gives is kept too
};

// The native layer may deliver in the very first frame, before the store's
// start-up has read the save file: a save then must not write start values
// over the player's progress, and must still happen once the file is read.
TEST_F(StoreTest, AMessageThatSavesBeforeStartUpKeepsThePlayersProgress) {
  const std::vector<EarlyMessage> messages{
      {objects::kDataStore, methods::kNativeLoadData,
       "<DataInfo><Data><Gold>10</Gold><NextStage5>3</NextStage5></Data></DataInfo>", 1234},
      {objects::kBridge, methods::kRecvInappPurchase, "0", 1234 + 300},
      {objects::kBridge, methods::kRewardAdOnRewarded, "", 1234 + 30},
      {objects::kBridge, methods::kNativeRewardResult, "50", 1234 + 50},
  };
  for (const EarlyMessage& message : messages) {
    SCOPED_TRACE(message.method);
    platform::headless::HeadlessGame first;
    ASSERT_TRUE(
        platform::WriteFileAtomic(first.dataDir() / "basicData.xml", ReadFixture("returning_player_basicData.xml")));
    hDataManager& store = CreateStoreAndBridge(first.engine());
    first.native().QueueInbound(message.object, message.method, message.text);
    first.RunFrames(1);

    const std::string file = platform::ReadTextFile(first.dataDir() / "basicData.xml").value_or("");
    EXPECT_NE(file.find("<iSaveCount>"), std::string::npos) << "the held-back save ran after start-up";
    EXPECT_EQ(store.progress().iGold, message.gold);

    platform::headless::HeadlessGame second(first.dataDir());
    hDataManager& reloaded = hDataManager::getInstance(second.engine());
    second.RunFrames(1);
    EXPECT_EQ(reloaded.progress().iGold, message.gold);
    EXPECT_EQ(reloaded.progress().iNextStage[1], 5);
    EXPECT_EQ(reloaded.progress().iStageStars[1][1], 3);
    EXPECT_EQ(reloaded.progress().stageBestMin[1][1], 2);
    EXPECT_EQ(reloaded.progress().i3x3ClearTime, 94310);
    EXPECT_TRUE(reloaded.progress().bIsAgree);
    EXPECT_EQ(reloaded.progress().uuid, "a1b2-c3-d4-e5-f6a7b8");
  }
}

TEST_F(StoreTest, ACloudCopyThatArrivesBeforeStartUpIsMergedIntoTheReadProgress) {
  PutFile("basicData.xml", ReadFixture("returning_player_basicData.xml"));
  hDataManager& store = Store();
  game.native().QueueInbound(objects::kDataStore, methods::kNativeLoadData,
                             "<DataInfo><Data><Gold>5000</Gold><NextStage5>3</NextStage5></Data></DataInfo>");
  game.RunFrames(1);
  EXPECT_EQ(store.progress().iGold, 5000);
  EXPECT_EQ(store.progress().iNextStage[3], 3);
  EXPECT_EQ(store.progress().iNextStage[1], 5) << "the file's own progress stays";
  EXPECT_EQ(store.progress().iStageStars[1][1], 3);
  const std::string file = FileText("basicData.xml");
  EXPECT_NE(file.find("<Gold>5000</Gold>"), std::string::npos);
  EXPECT_NE(file.find("<NextStage3>5</NextStage3>"), std::string::npos);
}

TEST_F(StoreTest, AFirstRunWithAnEarlyRewardWritesOneNewFileThatKeepsIt) {
  hDataManager& store = Store();
  game.native().QueueInbound(objects::kBridge, methods::kRewardAdOnRewarded, "");
  game.RunFrames(1);
  EXPECT_TRUE(store.isFirstUse());
  // Start-up ran before the reward arrived, so the reward is not reset away; its
  // save is the file's first update, which appends "iSaveCount".
  std::string expected = ReadFixture("first_run_basicData.xml");
  const std::string noGold = "<Gold>0</Gold>";
  expected.replace(expected.find(noGold), noGold.size(), "<Gold>30</Gold>");
  const std::string noMaxGold = "<MaxGold>0</MaxGold>";
  expected.replace(expected.find(noMaxGold), noMaxGold.size(), "<MaxGold>30</MaxGold>");
  expected.insert(expected.find("  </Data>"), "    <iSaveCount>0</iSaveCount>\n");
  EXPECT_EQ(store.progress().iGold, 30);
  EXPECT_EQ(FileText("basicData.xml"), expected);
}

}  // namespace
}  // namespace game
