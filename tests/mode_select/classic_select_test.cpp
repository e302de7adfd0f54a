// The classic popups (size, then mission; the 3x3x3 popup) and the size switch
// of a running classic game, on the headless backend.

#include <gtest/gtest.h>

#include <ostream>

#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "data/session.h"
#include "mode_select/classic_popup.h"
#include "mode_select/mission_start.h"
#include "mode_select/save_file_check.h"
#include "mode_select/size_switch.h"
#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "platform/theme.h"
#include "play/game_manager.h"
#include "play/play_popups.h"
#include "scenes/classic_popups.h"
#include "scenes/shop_popup.h"
#include "scenes/store_and_bridge.h"
#include "scenes/ui_builder.h"
#include "shop/shop.h"
#include "stats/classic_stats.h"
#include "stats/classic_stats_view.h"
#include "tests/data/store_access.h"

namespace game::testing {
namespace {

// Builds the classic popups over a started store and checks what a click leaves in the game, the
// saved progress and the scene. A test first writes the saves, best times or statistics it needs,
// then calls OpenPopups, shows a popup and picks a size tab and a mission. CurrentGame holds the
// result: style, cube size, clock, moves and shuffle. A style is the mission index plus one, so
// index 6 is style 7. The size switch tests skip the popups and start from a game in play instead.
class ClassicSelectTest : public ::testing::Test {
 protected:
  ClassicSelectTest() {
    // The in-game scene is registered empty: a start shows as a change of the active scene, and
    // the game values stay as the start left them.
    engine.RegisterScene(eSCENE_INGAME, [](platform::Engine&) {});
    CreateStoreAndBridge(engine);
    game.RunFrames(1);
  }

  hDataManager& Store() { return hDataManager::getInstance(engine); }
  GameInPlay& Game() { return CurrentGame(engine); }
  SavedProgress& Progress() { return StoreTestAccess::Progress(Store()); }

  // Must run before a test touches popups or Page, which have nothing to point at until then. The
  // shop comes first because the classic popups take a reference to it.
  void OpenPopups() {
    popups = engine.Build([&] {
      platform::GameObject* canvas = ui::Canvas(engine, "Canvas");
      shop = BuildShopPopup(engine, canvas);
      return BuildClassicPopups(engine, canvas, *shop);
    });
    game.RunFrames(1);
  }
  // Takes a tab, not a size: tab 0 is the 2x2x2, tab 1 the 4x4x4 and tab 2 the 5x5x5, since the
  // 3x3x3 has a popup of its own.
  SaveFileCheck* Page(int tab) {
    return popups.otherSizes->cubeTapObj[static_cast<std::size_t>(tab)]->GetComponent<SaveFileCheck>();
  }

  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  Shop* shop = nullptr;
  ClassicPopups popups;
};

TEST_F(ClassicSelectTest, MissionZeroOfTheFivePageStartsAFreshWholeCube) {
  // A stage number left from stage play, so that the 0 checked below can only come from the start.
  Game().stage = 12;
  OpenPopups();
  popups.otherSizes->gameObject()->SetActive(true);
  popups.otherSizes->CubeTypeBtClick(2);
  EXPECT_TRUE(popups.otherSizes->cubeTapObj[2]->activeSelf());
  EXPECT_EQ(Store().progress().mainOtherCubeKind, 2);
  popups.otherSizes->ModeStartBt(2, 0);
  game.RunFrames(1);
  EXPECT_EQ(engine.activeScene(), eSCENE_INGAME);
  EXPECT_EQ(Game().style, 1);
  EXPECT_EQ(Game().cubeSize, 5);
  EXPECT_EQ(Game().stage, 0);
  EXPECT_EQ(Game().elapsed.hour + Game().elapsed.min + Game().elapsed.sec + Game().elapsed.tick, 0);
  EXPECT_EQ(Game().shuffle, "");
}

TEST_F(ClassicSelectTest, ASavedCubeIsMarkedShowsItsBestTimeAndResumes) {
  // Hour, minute, second and tick come first, then size 4, the shuffle, 80 moves and mission index
  // 6.
  Store().SaveSimulationTime(0, 3, 12, 45, 4, "|4|22|7", 80, 6);
  // The best times are indexed by size minus two, so the 4x4x4 is row 2 here although its tab is
  // 1.
  Progress().SimulationBestHour[2][6] = 0;
  Progress().SimulationBestMin[2][6] = 1;
  Progress().SimulationBestSec[2][6] = 5;
  Progress().SimulationBestTick[2][6] = 30;
  OpenPopups();
  popups.otherSizes->gameObject()->SetActive(true);
  popups.otherSizes->CubeTypeBtClick(1);
  SaveFileCheck* page = Page(1);
  EXPECT_EQ(page->_simulBt[6]->sprite, platform::theme::sprites::kSavedButton);
  EXPECT_EQ(page->_simulBt[5]->sprite, platform::theme::sprites::kSecondaryButton);
  EXPECT_EQ(page->_bestTime[6]->text(), "00:01:05.30");
  EXPECT_EQ(page->_bestTime[0]->text(), "No best time yet");

  popups.otherSizes->ModeStartBt(1, 6);
  EXPECT_EQ(Game().style, 7);
  EXPECT_EQ(Game().cubeSize, 4);
  EXPECT_EQ(Game().elapsed.min, 3);
  EXPECT_EQ(Game().elapsed.sec, 12);
  EXPECT_EQ(Game().elapsed.tick, 45);
  EXPECT_EQ(Game().moveCount, 80);
  EXPECT_EQ(Game().shuffle, "|4|22|7");
}

TEST_F(ClassicSelectTest, TheBackStepGoesFromMissionsToSizesToClosed) {
  OpenPopups();
  ClassicPopup& popup = *popups.otherSizes;
  popup.gameObject()->SetActive(true);
  EXPECT_TRUE(popup._cubeTypePopup->activeSelf());
  EXPECT_FALSE(popup._missionTypePopup->activeSelf());
  popup.CubeTypeBtClick(5);
  EXPECT_FLOAT_EQ(popup._checkRect->GetComponent<platform::RectTransform>()->anchoredPosition.x, 260.0f);
  // The first close leaves the missions for the sizes with the popup still open; only the second,
  // made on the sizes, hides it.
  popup.CloseBt();
  EXPECT_TRUE(popup.gameObject()->activeSelf());
  EXPECT_TRUE(popup._cubeTypePopup->activeSelf());
  popup.CloseBt();
  EXPECT_FALSE(popup.gameObject()->activeSelf());
  // Opening again starts on the sizes.
  popup.CubeTypeBtClick(0);
  popup.gameObject()->SetActive(true);
  EXPECT_TRUE(popup._cubeTypePopup->activeSelf());
}

TEST_F(ClassicSelectTest, TheChosenSizeTabIsSavedAtOnceAndTheMenuButtonOpensAndCloses) {
  OpenPopups();
  auto* button = engine.Build([&] { return engine.CreateObject("SimulationBt")->AddComponent<SimulationBt>(); });
  button->SimulationObj = popups.otherSizes;
  button->SimulationbtClick();
  EXPECT_TRUE(popups.otherSizes->gameObject()->activeSelf());
  popups.otherSizes->CubeTypeBtClick(4);
  // Memory is overwritten before the reload, so the 4 found afterwards must have been saved by the
  // tab click itself.
  Progress().mainOtherCubeKind = 0;
  Store().LoadData();
  EXPECT_EQ(Store().progress().mainOtherCubeKind, 4);
  button->SimulationClose();  // the missions step back to the sizes
  button->SimulationClose();
  EXPECT_FALSE(popups.otherSizes->gameObject()->activeSelf());
}

TEST_F(ClassicSelectTest, MissionLabelsDescribeEachMissionAndTheThreePopupStartsSilently) {
  OpenPopups();
  popups.threeSize->gameObject()->SetActive(true);
  game.RunFrames(1);
  // Index 0 is the whole cube; indices 2 and 3, 4 and 5, 6 and 7 share their wording because the
  // label names only the number of sides.
  const char* expected[] = {"Match all 6 sides.",  "Match only 1 sides.", "Match only 2 sides.", "Match only 2 sides.",
                            "Match only 3 sides.", "Match only 3 sides.", "Match only 4 sides.", "Match only 4 sides."};
  for (int mission = 0; mission < kMissionCount; ++mission) {
    EXPECT_EQ(popups.threeSize->_missionTexts[static_cast<std::size_t>(mission)]->text(), expected[mission]);
  }
  game.audio().ClearEvents();
  popups.threeSize->MissionStartBtClick(3);
  EXPECT_TRUE(game.audio().Heard().empty());
  EXPECT_EQ(Game().style, 4);
  EXPECT_EQ(Game().cubeSize, 3);
}

TEST_F(ClassicSelectTest, MissionLabelsSpeakThePlayersLanguageAndFollowAChange) {
  CurrentSession(engine).languageCode = 2;
  OpenPopups();
  popups.threeSize->gameObject()->SetActive(true);
  game.RunFrames(1);
  platform::Label* sixSides = popups.threeSize->_missionTexts[0];
  platform::Label* twoSides = popups.threeSize->_missionTexts[3];
  EXPECT_EQ(sixSides->text(), "6面全て合わせてください。");
  EXPECT_EQ(twoSides->text(), "2面を合わせてください。");
  // The popup stays open: its labels must pick up the new code within one frame, without being
  // shown again. For code 16 the text is the English one.
  CurrentSession(engine).languageCode = 16;
  game.RunFrames(1);
  EXPECT_EQ(twoSides->text(), "Match only 2 sides.");
}

TEST_F(ClassicSelectTest, AMissionOutOfRangeStartsNothing) {
  OpenPopups();
  // Style 5 stands for a game already set up. Mission index 8 lies past the last one, 7, and tab 6
  // past the last tab, 5, so neither call may touch it.
  Game().style = 5;
  popups.otherSizes->ModeStartBt(0, 8);
  popups.otherSizes->ModeStartBt(6, 0);
  game.RunFrames(1);
  EXPECT_NE(engine.activeScene(), eSCENE_INGAME);
  EXPECT_EQ(Game().style, 5);
}

// A running 3x3x3 mission-2 game switched to 6x6x6: saved under mission index
// 1, and the 6x6x6 game resumes its own mission-index-1 save.
TEST_F(ClassicSelectTest, TheSizeSwitchSavesTheRunningCubeAndResumesTheOtherSize) {
  // The save waiting for the 6x6x6: 1:02:03.04 and 33 moves under mission index 1, the same
  // mission as style 2 below.
  Store().SaveSimulationTime(1, 2, 3, 4, 6, "|1|2", 33, 1);
  hDataManager& store = Store();
  GameInPlay& play = Game();
  play.style = 2;
  play.cubeSize = 3;
  play.elapsed.hour = 0;
  play.elapsed.min = 4;
  play.elapsed.sec = 20;
  play.elapsed.tick = 99;
  play.shuffle = "|5|6|7";
  play.moveCount = 12;
  bool timerStopped = false;
  auto* popup = engine.Build([&] {
    platform::GameObject* layer = engine.CreateObject("SimulCubeTypeObject");
    layer->SetActive(false);
    return layer->AddComponent<SimulCubeTypePopup>();
  });
  popup->StopTimer = [&timerStopped] { timerStopped = true; };
  // The running cube has to be saved before the game values are overwritten, since the old and the
  // new cube pass through the same record: the 3x3x3 save keeps 4:20.99 and 12 moves, then play
  // takes over the 6x6x6 values.
  popup->CubeSizeTrans(6);
  game.RunFrames(1);

  const SimulationRecord saved = store.LoadSimulationTime(3, 1);
  EXPECT_EQ(saved.min, 4);
  EXPECT_EQ(saved.sec, 20);
  EXPECT_EQ(saved.tick, 99);
  EXPECT_EQ(saved.moveCount, 12);
  EXPECT_EQ(saved.shuffle, "|5|6|7");
  EXPECT_TRUE(timerStopped);
  EXPECT_EQ(engine.activeScene(), eSCENE_INGAME);
  EXPECT_EQ(play.style, 2);
  EXPECT_EQ(play.cubeSize, 6);
  EXPECT_EQ(play.elapsed.hour, 1);
  EXPECT_EQ(play.elapsed.min, 2);
  EXPECT_EQ(play.elapsed.sec, 3);
  EXPECT_EQ(play.elapsed.tick, 4);
  EXPECT_EQ(play.moveCount, 33);
  EXPECT_EQ(play.shuffle, "|1|2");
}

TEST_F(ClassicSelectTest, TheSizeSwitchToASizeWithoutSaveStartsFresh) {
  hDataManager& store = Store();
  GameInPlay& play = Game();
  play.style = 3;
  play.cubeSize = 4;
  play.shuffle = "|5";
  auto* popup = engine.Build([&] { return engine.CreateObject("Popup")->AddComponent<SimulCubeTypePopup>(); });
  popup->CubeSizeTrans(2);
  EXPECT_EQ(play.cubeSize, 2);
  EXPECT_EQ(play.shuffle, "");
  EXPECT_EQ(play.elapsed.min + play.elapsed.sec + play.elapsed.tick, 0);
  // The 4x4x4 left behind is saved even though the new size has nothing to resume; index 2 is
  // style 3 minus one.
  EXPECT_TRUE(store.IsSimulDataExist(4, 2));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(ClassicSelectTest, EachSizePageShowsItsWholeCubeStatistics) {
  ClassicSolveTable table;
  // Rows are size minus two, so row 3 is the 5x5x5. An entry holds day, time in hundredths of a
  // second and moves: 6000 reads as 1:00.00.
  table[3][0] = {{20261201, 9000, 80}, {20261202, 6000, 70}, {20261203, 7000, 75}};
  // At 100, one second, this would become the best and raise the count to 4 if missions were
  // mixed.
  table[3][1] = {{20261201, 100, 5}};  // another mission: not on the page
  ASSERT_TRUE(
      platform::WriteFileAtomic(game.dataDir() / kClassicStatsFileName, ClassicStatsText(table, ClassicRecordTable{})));
  OpenPopups();
  popups.otherSizes->gameObject()->SetActive(true);
  popups.otherSizes->CubeTypeBtClick(2);  // the 5x5x5 page
  game.RunFrames(1);
  const ClassicStatsView& stats = *Page(2)->stats;
  EXPECT_EQ(stats.bestText->text(), "Best  1:00.00");
  EXPECT_EQ(stats.countText->text(), "Solves  3");
  EXPECT_EQ(stats.ao5Text->text(), "Ao5  now -   best -");
  std::size_t shown = 0;
  for (const platform::RectTransform* bar : stats.bars) shown += bar->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3u);
  // The slowest fills the chart; the best is the gold one.
  EXPECT_FLOAT_EQ(stats.bars[0]->sizeDelta.y, stats.chartHeight);
  EXPECT_EQ(stats.bars[1]->gameObject()->GetComponent<platform::Image>()->color, platform::theme::kGold);
  EXPECT_NE(stats.bars[2]->gameObject()->GetComponent<platform::Image>()->color, platform::theme::kGold);
}

// A file of the first version (solves only) of 5 fast solves and 95 slow ones,
// then 5 more slow solves played: the page keeps the best average of 5 and counts
// every solve although the recent list holds 100; of equal times one bar is gold.
TEST_F(ClassicSelectTest, RecordsOfAnOldFileOutliveItsRecentSolvesAndOneBarIsGold) {
  std::string oldFile = "classicStats 1\n";
  // Fields are size, mission index, day, time and moves. The five solves of 10.00 seconds come
  // first, so they are the oldest in the file.
  for (int i = 0; i < 100; ++i) oldFile += "6 0 20261201 " + std::string(i < 5 ? "1000" : "2000") + " 70\n";
  ASSERT_TRUE(platform::WriteFileAtomic(game.dataDir() / kClassicStatsFileName, oldFile));
  {
    ClassicStatsFile file(game.engine());
    // Five more solves push the fast ones out of the 100 kept: the current average becomes 20.00,
    // while the best of 10.00 has to come from records that outlive the list. The count is 100 + 5
    // = 105.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(file.Record(6, 0, 2000, 70));
  }
  OpenPopups();
  popups.otherSizes->gameObject()->SetActive(true);
  popups.otherSizes->CubeTypeBtClick(3);  // the 6x6x6 page
  game.RunFrames(1);
  const ClassicStatsView& stats = *Page(3)->stats;
  EXPECT_EQ(stats.bestText->text(), "Best  10.00");
  EXPECT_EQ(stats.ao5Text->text(), "Ao5  now 20.00   best 10.00");
  EXPECT_EQ(stats.countText->text(), "Solves  105");
  std::size_t gold = 0;
  for (const platform::RectTransform* bar : stats.bars) {
    // The bars all stand for 20.00 by now, so marking by equal time would turn all twelve gold.
    gold += bar->gameObject()->GetComponent<platform::Image>()->color == platform::theme::kGold ? 1 : 0;
  }
  EXPECT_EQ(gold, 1u) << "twelve equal times, one best bar";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

struct OfferCase {
  std::string name;
  int size;
  int missions;  // buttons 1 .. missions are there, none after
};

void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }

// The parameter comes in through WithParamInterface because ClassicSelectTest already derives from
// Test, which TestWithParam would bring in a second time.
class ClassicOfferTest : public ClassicSelectTest, public ::testing::WithParamInterface<OfferCase> {
 protected:
  platform::GameObject* MissionsOf(int size) {
    if (size == 3) return popups.threeSize->gameObject()->Find("Panel/Missions3");
    for (int tab = 0; tab < kClassicSizeTabs; ++tab) {
      if (ClassicTabSize(tab) == size) return popups.otherSizes->cubeTapObj[static_cast<std::size_t>(tab)];
    }
    return nullptr;
  }
};

// No 2x2x2 position has exactly four complete faces: its missions 7 and 8 are not offered.
TEST_P(ClassicOfferTest, EachSizeOffersTheMissionsItsCubeCanMeet) {
  const OfferCase& c = GetParam();
  OpenPopups();
  platform::GameObject* page = MissionsOf(c.size);
  ASSERT_NE(page, nullptr);
  for (int mission = 1; mission <= kMissionCount; ++mission) {
    // Checks presence and absence together: for the 2x2x2, buttons 1 to 6 must exist and 7 and 8
    // must not. Button names count from 1, mission indices from 0.
    EXPECT_EQ(page->Find("MissionBt" + std::to_string(mission)) != nullptr, mission <= c.missions)
        << "mission " << mission;
  }
}

const OfferCase kOffers[] = {{"Two", 2, 6}, {"Three", 3, 8}, {"Four", 4, 8}, {"Five", 5, 8},
                             {"Six", 6, 8}, {"Seven", 7, 8}, {"Eight", 8, 8}};
INSTANTIATE_TEST_SUITE_P(Sizes, ClassicOfferTest, ::testing::ValuesIn(kOffers), ::testing::PrintToStringParamName());

// A 2x2x2 mission-7 cube saved by an earlier version, with a best time and
// statistics: the size page reads as before, nothing resumes it, nothing is lost.
TEST_F(ClassicSelectTest, AnOldTwoCubeRecordOfMissionSevenIsLeftAsItIs) {
  Store().SaveSimulationTime(0, 2, 30, 10, 2, "|3|4", 21, 6);
  Progress().SimulationBestMin[0][6] = 4;
  ClassicSolveTable table;
  table[0][6] = {{20261201, 4000, 30}};
  table[0][0] = {{20261201, 2500, 20}};
  // Kept to compare the file character for character at the end: neither opening the page nor the
  // refused start may change it.
  const std::string statsText = ClassicStatsText(table, ClassicRecordTable{});
  ASSERT_TRUE(platform::WriteFileAtomic(game.dataDir() / kClassicStatsFileName, statsText));
  OpenPopups();
  popups.otherSizes->gameObject()->SetActive(true);
  popups.otherSizes->CubeTypeBtClick(0);
  game.RunFrames(1);
  EXPECT_EQ(Page(0)->stats->countText->text(), "Solves  1");
  EXPECT_EQ(Page(0)->_bestTime[5]->text(), "No best time yet");

  // Index 6 has no button on this page, so the start is called directly to show that the refusal
  // does not depend on the button being absent.
  popups.otherSizes->ModeStartBt(0, 6);
  game.RunFrames(1);
  EXPECT_NE(engine.activeScene(), eSCENE_INGAME);
  const SimulationRecord kept = Store().LoadSimulationTime(2, 6);
  EXPECT_EQ(kept.min, 2);
  EXPECT_EQ(kept.moveCount, 21);
  EXPECT_EQ(kept.shuffle, "|3|4");
  EXPECT_EQ(Store().progress().SimulationBestMin[0][6], 4);
  EXPECT_EQ(platform::ReadTextFile(game.dataDir() / kClassicStatsFileName), statsText);
}

// A mission-7 game on the 3x3x3: its size switch has no 2x2x2, and asking for
// it anyway leaves the game running and unsaved.
TEST_F(ClassicSelectTest, TheSizeSwitchOffersOnlySizesThatHaveTheMission) {
  GameInPlay& play = Game();
  play.style = eGameStyle_Simul_7;
  play.cubeSize = 3;
  play.shuffle = "|5";
  bool timerStopped = false;
  auto* popup = engine.Build([&] {
    platform::GameObject* layer = engine.CreateObject("SimulCubeTypeObject");
    // The layer stays inactive while the slots are filled, so the first showing finds its buttons.
    // Slot 0 is the 2x2x2, slot n the size n + 2.
    layer->SetActive(false);
    auto* sizes = layer->AddComponent<SimulCubeTypePopup>();
    for (std::size_t slot = 0; slot < sizes->sizeBts.size(); ++slot) {
      sizes->sizeBts[slot] =
          ui::AddImage(engine.CreateObject("Size" + std::to_string(slot + 2), layer), "", platform::Vec4{1.0f});
    }
    return sizes;
  });
  popup->StopTimer = [&timerStopped] { timerStopped = true; };
  popup->gameObject()->SetActive(true);
  for (std::size_t slot = 0; slot < popup->sizeBts.size(); ++slot) {
    EXPECT_EQ(popup->sizeBts[slot]->gameObject()->activeSelf(), slot != 0) << "size " << slot + 2;
  }
  game.log().Clear();
  popup->CubeSizeTrans(2);
  game.RunFrames(1);
  ASSERT_NE(engine.activeScene(), eSCENE_INGAME) << "a new scene would have taken the popup away";
  EXPECT_EQ(play.cubeSize, 3);
  EXPECT_EQ(play.shuffle, "|5");
  EXPECT_FALSE(timerStopped);
  EXPECT_FALSE(Store().IsSimulDataExist(3, 6));
  EXPECT_EQ(game.log().lines().size(), 1u);

  // Mission 6 has a 2x2x2.
  popup->gameObject()->SetActive(false);
  play.style = eGameStyle_Simul_6;
  popup->gameObject()->SetActive(true);
  EXPECT_TRUE(popup->sizeBts[0]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::testing
