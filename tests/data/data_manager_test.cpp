#include <gtest/gtest.h>

#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "data/save_file.h"
#include "tests/data/store_access.h"
#include "tests/data/store_fixture.h"

namespace game {
namespace {

using testing::ReadFixture;
using testing::StoreTest;

namespace objects = native_objects;
namespace methods = native_methods;

TEST_F(StoreTest, FirstRunStartsFromTheStartValuesAndWritesANewFile) {
  hDataManager& store = StartedStore();

  EXPECT_TRUE(store.isFirstUse());
  EXPECT_EQ(store.iGold, 0);
  EXPECT_EQ(store.iHintItem, 1);
  EXPECT_EQ(store.iCubeTexture[0], 0);
  for (int skin = 1; skin < kSkinCount; ++skin) EXPECT_EQ(store.iCubeTexture[skin], 2) << skin;
  EXPECT_EQ(store.iCurrentCubeType, 0);
  EXPECT_EQ(store.sNation, "kr");
  // Construction holds seven nines in two of them; start-up makes all seven eight nines.
  EXPECT_EQ(store.i2x2ClearTime, kEmptyClearTime);
  EXPECT_EQ(store.i3x3ClearTime, kEmptyClearTime);
  EXPECT_EQ(store.SimulationBestHour[6][7], kEmptyBestHour);
  EXPECT_EQ(store.stageBestHour[6][499], kEmptyBestHour);
  EXPECT_EQ(store.stageSelectKind(), 3);

  EXPECT_EQ(store.uuid, "00000000-0000-4000-8000-000000000000");
  EXPECT_EQ(store.shortUUID, "000000000000");
  EXPECT_EQ(FileText("basicData.xml"), ReadFixture("first_run_basicData.xml"));
}

TEST_F(StoreTest, CreationKeepsTheScreenOnAsksFortyFramesAndSurvivesScenes) {
  hDataManager& store = Store();
  EXPECT_TRUE(game.system().keepScreenOn);
  EXPECT_EQ(game.engine().screen().targetFrameRate, 40);
  ASSERT_EQ(game.engine().Find(objects::kDataStore), store.gameObject());
  EXPECT_TRUE(store.gameObject()->surviveSceneChange());
  EXPECT_EQ(store.saveFilePath(), (game.dataDir() / "basicData.xml").string());
  EXPECT_EQ(StoreTestAccess::CloudCopyPath(store), (game.dataDir() / "basicData_native.xml").string());
  EXPECT_EQ(&hDataManager::getInstance(game.engine()), &store);
}

TEST_F(StoreTest, ASecondRunReadsBackEveryFieldOfTheFirst) {
  hDataManager& first = StartedStore();
  first.iGold = 812;
  first.iMaxGold = 900;
  first.iNextStage[6] = 499;
  first.iStageStars[0][1] = 3;
  first.iStageStars[6][499] = 2;
  first.stageBestHour[3][250] = 1;
  first.stageBestTick[3][250] = 42;
  first.SimulationBestMin[6][7] = 12;
  first.i5x5ClearTime = 123456;
  first.iCubeTexture = {1, 2, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1};
  first.bIsTutorial = true;
  first.bIsSound = false;
  first.bIsAgree = true;
  first.iSaveCount = 4;
  first.iRecentJoinYear = 2024;
  first.SaveData();
  const std::string written = NewSaveFileText(first.progress());

  platform::headless::HeadlessGame second(game.dataDir());
  hDataManager& reloaded = hDataManager::getInstance(second.engine());
  second.RunFrames(1);
  EXPECT_FALSE(reloaded.isFirstUse());
  EXPECT_EQ(NewSaveFileText(reloaded.progress()), written);
  EXPECT_EQ(reloaded.iSaveCount, 4);
  EXPECT_EQ(reloaded.shortUUID, "000000000000");
  EXPECT_EQ(reloaded.iCurrentCubeType, 2);
}

TEST_F(StoreTest, AReturningPlayersFileIsReadAndWhatDoesNotReadKeepsItsStartValue) {
  PutFile("basicData.xml", ReadFixture("returning_player_basicData.xml"));
  game.native().deviceUuid = "11111111-2222-3333-4444-555555555555";
  hDataManager& store = StartedStore();

  EXPECT_FALSE(store.isFirstUse());
  EXPECT_EQ(store.iGold, 1234);
  EXPECT_EQ(store.iMaxGold, 0);  // "lots"
  EXPECT_EQ(store.iNextStage[1], 5);
  EXPECT_EQ(store.iNextStage[2], 0);  // 9999 stages do not exist
  EXPECT_TRUE(store.bIsAgree);
  EXPECT_FALSE(store.bIsSound);
  EXPECT_EQ(store.uuid, "a1b2-c3-d4-e5-f6a7b8");
  EXPECT_EQ(store.shortUUID, "f6a7b8");
  EXPECT_EQ(store.iSaveCount, 0);
  // A short star row, one cell not a number and one out of range.
  EXPECT_EQ((std::array{store.iStageStars[1][0], store.iStageStars[1][1], store.iStageStars[1][2],
                        store.iStageStars[1][3], store.iStageStars[1][4], store.iStageStars[1][5]}),
            (std::array{0, 3, 0, 0, 2, 0}));
  EXPECT_EQ(store.stageBestHour[1][1], 0);
  EXPECT_EQ(store.stageBestMin[1][1], 2);
  EXPECT_EQ(store.stageBestHour[1][2], kEmptyBestHour);
  EXPECT_EQ(store.SimulationBestSec[2][7], 31);
  EXPECT_EQ(store.i3x3ClearTime, 94310);
  // Skins 1 and 3 both in use: the higher one is worn.
  EXPECT_EQ(store.iCurrentCubeType, 3);
}

TEST_F(StoreTest, AnIdentifierOfFewerThanFiveGroupsHasNoShortForm) {
  game.native().deviceUuid = "abc-def";
  hDataManager& store = StartedStore();
  EXPECT_EQ(store.uuid, "abc-def");
  EXPECT_EQ(store.shortUUID, "");
}

// A store made without the bridge (no scene wired it) still writes its first
// file; the identifier it could not get is asked for on the next run.
TEST_F(StoreTest, AFirstRunWithoutAnIdentifierSourceAsksAgainOnTheNextRun) {
  hDataManager& alone = hDataManager::getInstance(game.engine());
  game.RunFrames(1);
  EXPECT_EQ(alone.uuid, "");
  const std::string firstFile = FileText("basicData.xml");
  EXPECT_NE(firstFile, "<missing>");
  EXPECT_EQ(firstFile.find("<uuid>0"), std::string::npos);

  platform::headless::HeadlessGame second(game.dataDir());
  hDataManager& reloaded = CreateStoreAndBridge(second.engine());
  second.RunFrames(1);
  EXPECT_FALSE(reloaded.isFirstUse());
  EXPECT_EQ(reloaded.uuid, "00000000-0000-4000-8000-000000000000");
  EXPECT_NE(platform::ReadTextFile(second.dataDir() / "basicData.xml")
                .value_or("")
                .find("<uuid>00000000-0000-4000-8000-000000000000</uuid>"),
            std::string::npos);
}

TEST_F(StoreTest, InboundMessagesSetTheVersionAndTheVersusRow) {
  hDataManager& store = StartedStore();
  game.native().QueueInbound(objects::kDataStore, methods::kSetVersionCode, "1.4.2");
  game.native().QueueInbound(objects::kDataStore, methods::kGetStageDataKind, "42");
  game.RunFrames(1);
  EXPECT_EQ(store.versionCode, "1.4.2");
  EXPECT_EQ(store.iMultiDataKind, 42);

  // Rows the table does not have, or no number at all, are ignored.
  for (const char* text : {"100", "-1", "seven", "", "4x"}) {
    game.native().QueueInbound(objects::kDataStore, methods::kGetStageDataKind, text);
    game.RunFrames(1);
    EXPECT_EQ(store.iMultiDataKind, 42) << text;
  }
}

TEST_F(StoreTest, NativeMessagesArrivingBeforeStartUpAreKept) {
  hDataManager& store = Store();
  store.sNation = "de";
  store.iLanguageCode = 3;
  game.RunFrames(1);
  EXPECT_EQ(store.sNation, "de");
  EXPECT_EQ(store.iLanguageCode, 3);
}

TEST(StageColumnTest, EveryStageHasItsOwnCellInsideTheTables) {
  EXPECT_EQ(StageColumn(1), 1);
  EXPECT_EQ(StageColumn(499), 499);
  EXPECT_EQ(StageColumn(500), 0);
  EXPECT_EQ(StageColumn(0), std::nullopt);
  EXPECT_EQ(StageColumn(501), std::nullopt);
  EXPECT_EQ(StageColumn(-1), std::nullopt);
}

}  // namespace
}  // namespace game
