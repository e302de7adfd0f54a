/*
 * Runs the data store in a headless game and checks its progress against the save file on disk.
 * Store() only creates the store, and the next frame runs its start-up; StartedStore() hands it
 * over with start-up done, so tests about what comes earlier use the first. A later run of the
 * game is played by a second HeadlessGame on the same data folder, which must take its progress
 * from the files there. Messages from the native side are queued and take effect when a frame
 * runs. The last test needs no store and checks how stage numbers map to table columns.
 */
#include <gtest/gtest.h>

#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/save_file.h"
#include "data/session.h"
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
  EXPECT_EQ(store.progress().iGold, 0);
  EXPECT_EQ(store.progress().iHintItem, 1);
  EXPECT_EQ(store.progress().iCubeTexture[0], 0);
  // Value 0 marks the skin that is in use, so at the start that is skin 0 alone and every other
  // skin holds 2.
  for (int skin = 1; skin < kSkinCount; ++skin) EXPECT_EQ(store.progress().iCubeTexture[skin], 2) << skin;
  EXPECT_EQ(store.skinInUse(), 0);
  EXPECT_EQ(CurrentSession(store.engine()).nation, "kr");
  // Construction holds seven nines in two of them; start-up makes all seven eight nines.
  EXPECT_EQ(store.progress().i2x2ClearTime, kEmptyClearTime);
  EXPECT_EQ(store.progress().i3x3ClearTime, kEmptyClearTime);
  // Cells with a high row and column, to show that the start values reach far into both tables.
  EXPECT_EQ(store.progress().SimulationBestHour[6][7], kEmptyBestHour);
  EXPECT_EQ(store.progress().stageBestHour[6][499], kEmptyBestHour);
  EXPECT_EQ(store.stageSelectKind(), 3);

  EXPECT_EQ(store.progress().uuid, "00000000-0000-4000-8000-000000000000");
  // The short form is the fifth group of the identifier, the part after the fourth dash.
  EXPECT_EQ(store.shortIdentifier(), "000000000000");
  // Compares the whole text, so element order and white space count as well as the values.
  EXPECT_EQ(FileText("basicData.xml"), ReadFixture("first_run_basicData.xml"));
}

TEST_F(StoreTest, CreationKeepsTheScreenOnAsksFortyFramesAndSurvivesScenes) {
  hDataManager& store = Store();
  EXPECT_TRUE(game.system().keepScreenOn);
  EXPECT_EQ(game.engine().screen().targetFrameRate, 40);
  // Inbound messages are addressed to this object name, so the store's object has to be found
  // under it, also after a scene change.
  ASSERT_EQ(game.engine().Find(objects::kDataStore), store.gameObject());
  EXPECT_TRUE(store.gameObject()->surviveSceneChange());
  EXPECT_EQ(store.saveFilePath(), (game.dataDir() / "basicData.xml").string());
  EXPECT_EQ(StoreTestAccess::CloudCopyPath(store), (game.dataDir() / "basicData_native.xml").string());
  EXPECT_EQ(&hDataManager::getInstance(game.engine()), &store);
}

TEST_F(StoreTest, ASecondRunReadsBackEveryFieldOfTheFirst) {
  hDataManager& first = StartedStore();
  StoreTestAccess::Progress(first).iGold = 812;
  StoreTestAccess::Progress(first).iMaxGold = 900;
  StoreTestAccess::Progress(first).iNextStage[6] = 499;
  StoreTestAccess::Progress(first).iStageStars[0][1] = 3;
  StoreTestAccess::Progress(first).iStageStars[6][499] = 2;
  StoreTestAccess::Progress(first).stageBestHour[3][250] = 1;
  StoreTestAccess::Progress(first).stageBestTick[3][250] = 42;
  StoreTestAccess::Progress(first).SimulationBestMin[6][7] = 12;
  StoreTestAccess::Progress(first).i5x5ClearTime = 123456;
  // The only 0 is at index 2, which is why the reloaded store reports skin 2 as the one in use.
  StoreTestAccess::Progress(first).iCubeTexture = {1, 2, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1};
  StoreTestAccess::Progress(first).bIsTutorial = true;
  StoreTestAccess::Progress(first).bIsSound = false;
  StoreTestAccess::Progress(first).bIsAgree = true;
  StoreTestAccess::Progress(first).iSaveCount = 4;
  StoreTestAccess::Progress(first).iRecentJoinYear = 2024;
  first.SaveData();
  // The progress is turned into text here and again after reloading, so one comparison covers each
  // field that text holds.
  const std::string written = NewSaveFileText(first.progress());

  platform::headless::HeadlessGame second(game.dataDir());
  hDataManager& reloaded = hDataManager::getInstance(second.engine());
  second.RunFrames(1);
  EXPECT_FALSE(reloaded.isFirstUse());
  EXPECT_EQ(NewSaveFileText(reloaded.progress()), written);
  EXPECT_EQ(reloaded.progress().iSaveCount, 4);
  EXPECT_EQ(reloaded.shortIdentifier(), "000000000000");
  EXPECT_EQ(reloaded.skinInUse(), 2);
}

TEST_F(StoreTest, AReturningPlayersFileIsReadAndWhatDoesNotReadKeepsItsStartValue) {
  PutFile("basicData.xml", ReadFixture("returning_player_basicData.xml"));
  // Differs from the identifier in the file, to show that a stored one is kept and not replaced by
  // the device's.
  game.native().deviceUuid = "11111111-2222-3333-4444-555555555555";
  hDataManager& store = StartedStore();

  EXPECT_FALSE(store.isFirstUse());
  EXPECT_EQ(store.progress().iGold, 1234);
  EXPECT_EQ(store.progress().iMaxGold, 0);  // "lots"
  EXPECT_EQ(store.progress().iNextStage[1], 5);
  EXPECT_EQ(store.progress().iNextStage[2], 0);  // 9999 stages do not exist
  EXPECT_TRUE(store.progress().bIsAgree);
  EXPECT_FALSE(store.progress().bIsSound);
  EXPECT_EQ(store.progress().uuid, "a1b2-c3-d4-e5-f6a7b8");
  // The groups are a1b2, c3, d4, e5 and f6a7b8; their lengths do not matter, only that there is a
  // fifth.
  EXPECT_EQ(store.shortIdentifier(), "f6a7b8");
  EXPECT_EQ(store.progress().iSaveCount, 0);
  // A short star row, one cell not a number and one out of range.
  EXPECT_EQ((std::array{store.progress().iStageStars[1][0], store.progress().iStageStars[1][1],
                        store.progress().iStageStars[1][2], store.progress().iStageStars[1][3],
                        store.progress().iStageStars[1][4], store.progress().iStageStars[1][5]}),
            (std::array{0, 3, 0, 0, 2, 0}));
  // An hour of 0 is a real time here, 0 hours and 2 minutes; a stage without a time holds
  // kEmptyBestHour instead, as stage 2 does below.
  EXPECT_EQ(store.progress().stageBestHour[1][1], 0);
  EXPECT_EQ(store.progress().stageBestMin[1][1], 2);
  EXPECT_EQ(store.progress().stageBestHour[1][2], kEmptyBestHour);
  EXPECT_EQ(store.progress().SimulationBestSec[2][7], 31);
  EXPECT_EQ(store.progress().i3x3ClearTime, 94310);
  // Skins 1 and 3 both in use: the higher one is worn.
  EXPECT_EQ(store.skinInUse(), 3);
}

TEST_F(StoreTest, AnIdentifierOfFewerThanFiveGroupsHasNoShortForm) {
  // Two groups only, so there is no fifth to take: the full identifier is kept and the short form
  // is empty.
  game.native().deviceUuid = "abc-def";
  hDataManager& store = StartedStore();
  EXPECT_EQ(store.progress().uuid, "abc-def");
  EXPECT_EQ(store.shortIdentifier(), "");
}

// A store made without the bridge (no scene wired it) still writes its first
// file; the identifier it could not get is asked for on the next run.
TEST_F(StoreTest, AFirstRunWithoutAnIdentifierSourceAsksAgainOnTheNextRun) {
  // Creates the store alone; the second run below uses CreateStoreAndBridge, which gives it a
  // source for the identifier.
  hDataManager& alone = hDataManager::getInstance(game.engine());
  game.RunFrames(1);
  EXPECT_EQ(alone.progress().uuid, "");
  const std::string firstFile = FileText("basicData.xml");
  // FileText gives "<missing>" when there is no file, so this shows that the first file was
  // written despite the empty identifier.
  EXPECT_NE(firstFile, "<missing>");
  // The identifier the headless device gives starts with 0, so this text would be found if it had
  // been stored.
  EXPECT_EQ(firstFile.find("<uuid>0"), std::string::npos);

  platform::headless::HeadlessGame second(game.dataDir());
  hDataManager& reloaded = CreateStoreAndBridge(second.engine());
  second.RunFrames(1);
  // The file from the first run makes this a later run, so the identifier has to be asked for
  // because it is empty, not because the file is new.
  EXPECT_FALSE(reloaded.isFirstUse());
  EXPECT_EQ(reloaded.progress().uuid, "00000000-0000-4000-8000-000000000000");
  // The new identifier must be in the file after the first frame too, not only in memory.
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
  EXPECT_EQ(CurrentSession(store.engine()).versionCode, "1.4.2");
  EXPECT_EQ(CurrentGame(store.engine()).versusRow, 42);

  // Rows the table does not have, or no number at all, are ignored.
  for (const char* text : {"100", "-1", "seven", "", "4x"}) {
    game.native().QueueInbound(objects::kDataStore, methods::kGetStageDataKind, text);
    game.RunFrames(1);
    EXPECT_EQ(CurrentGame(store.engine()).versusRow, 42) << text;
  }
}

TEST_F(StoreTest, NativeMessagesArrivingBeforeStartUpAreKept) {
  hDataManager& store = Store();
  // Set before the first frame. Start-up gives "kr" when no nation is known, and must not put it
  // over a value that is already there.
  CurrentSession(store.engine()).nation = "de";
  CurrentSession(store.engine()).languageCode = 3;
  game.RunFrames(1);
  EXPECT_EQ(CurrentSession(store.engine()).nation, "de");
  EXPECT_EQ(CurrentSession(store.engine()).languageCode, 3);
}

TEST(StageColumnTest, EveryStageHasItsOwnCellInsideTheTables) {
  EXPECT_EQ(StageColumn(1), 1);
  EXPECT_EQ(StageColumn(499), 499);
  // The columns run from 0 to 499, so stage 500 takes column 0, which no other stage uses.
  EXPECT_EQ(StageColumn(500), 0);
  // A plain remainder would give stage 0 the cell of stage 500 and stage 501 that of stage 1, so
  // numbers outside 1 to 500 have no column.
  EXPECT_EQ(StageColumn(0), std::nullopt);
  EXPECT_EQ(StageColumn(501), std::nullopt);
  EXPECT_EQ(StageColumn(-1), std::nullopt);
}

}  // namespace
}  // namespace game
