// The main menu: the back key closes the newest open popup and only it, and
// asks whether to quit when nothing is open; entering the menu sets the
// adverts, the social button and the star reports; buttons whose screens
// come later show a note.

#include <ostream>

#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "help/help_manager.h"
#include "menus/menu_note.h"
#include "menus/records_view.h"
#include "tests/menus/menu_fixture.h"
#include "tests/ui/sound_toggle_checks.h"
#include "text/texts.h"

namespace game::testing {
namespace {

// Popups that can be open at once, each opened over the ones after it.
const std::vector<std::string> kBackOrder{"NoticePopup",   "NextVersionNote",     "ExitObject",    "ReviewPopup",
                                          "EveryDayPopup", "ThreeSizeCubeObject", "SimulationObj", "RewardPopup",
                                          "OptionObject",  "GoogleObject"};

// One back-key case, named after the popup that must close. Popups before it in kBackOrder stay
// closed for the whole case.
struct BackCase {
  std::string name;
  std::size_t first;  // this popup is opened last, over every one after it in the list
};

// PrintToStringParamName builds the test's name from this output, so the names must be unique and
// hold just letters, digits or underscores.
void PrintTo(const BackCase& c, std::ostream* out) { *out << c.name; }

class MenuBackKeyTest : public MenuTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(MenuBackKeyTest, ClosesOnlyTheNewestOpenPopup) {
  // Opens from the end of the list down to the chosen popup. With first = 8, i runs 9 then 8, so
  // GoogleObject opens before OptionObject. The test compares before it decrements, so first = 0
  // still ends the loop although i is unsigned.
  for (std::size_t i = kBackOrder.size(); i-- > GetParam().first;) Object(kBackOrder[i])->SetActive(true);
  game.RunSeconds(0.5);  // the panels have slid in
  Back();
  game.RunSeconds(0.5);  // a panel has slid out
  // Popups under the chosen one must still show, which catches a back key that closes more than
  // one. With first = 8, OptionObject must be hidden and GoogleObject still shown.
  for (std::size_t i = GetParam().first; i < kBackOrder.size(); ++i) {
    EXPECT_EQ(Shown(Object(kBackOrder[i])), i != GetParam().first) << kBackOrder[i];
  }
}

std::vector<BackCase> BackCases() {
  std::vector<BackCase> cases;
  for (std::size_t i = 0; i < kBackOrder.size(); ++i) cases.push_back({kBackOrder[i], i});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachPopup, MenuBackKeyTest, ::testing::ValuesIn(BackCases()),
                         ::testing::PrintToStringParamName());

TEST_F(MenuTest, BackKeyWithNothingOpenAsksToQuitAndAgainHidesTheQuestion) {
  // Entering the menu sends 123 and 120 as well, so the log is emptied before each step; otherwise
  // the check after the second back key could be met by messages from entry.
  game.native().messages.clear();
  Back();
  ASSERT_TRUE(Shown(Object("ExitObject")));
  EXPECT_TRUE(Sent("121|0|0") && Sent("122|0|0"));
  game.native().messages.clear();
  Back();
  EXPECT_FALSE(Shown(Object("ExitObject")));
  EXPECT_TRUE(Sent("123|0|0") && Sent("120|0|0"));
  Back();
  EXPECT_TRUE(Shown(Object("ExitObject"))) << "a second back key asks again";
  // Three back keys have opened, hidden and reopened the question without quitting. The quit comes
  // from the Yes button alone.
  EXPECT_EQ(game.system().quitCalls, 0);
  Object("ExitObject")->Find("ExitObjectPanel/YesBt")->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(game.system().quitCalls, 1);
}

// The consent popup opens from inside the options and is not in kBackOrder, so its place above
// them is checked here.
TEST_F(MenuTest, BackKeyOverTheConsentPopupClosesOnlyIt) {
  Click("OptionBt");
  Click("GdprBt");
  ASSERT_TRUE(Shown(Object("GdprPopup")));
  Back();
  // The wait gives the options time to slide out too, had the back key wrongly reached them;
  // checking at once could miss that.
  game.RunSeconds(0.5);
  EXPECT_FALSE(Shown(Object("GdprPopup")));
  EXPECT_TRUE(Shown(Object("OptionObject")));
  EXPECT_FALSE(Shown(Object("ExitObject")));
}

// Entry on a new day with a review due shows both; the review prompt is drawn
// over the reward, and Enter answers it first with its main button.
TEST_F(MenuTest, EnterPressesTheMainButtonOfTheDialogOnTop) {
  // The fixture's player has already collected the current day's reward, so the date must move on
  // before entry for the popup to be due.
  game.system().today = {2026, 6, 16};
  RunSession().mainReviewDue = true;
  // Read before entry, so that the later check shows the reward was paid exactly once: 30 more,
  // whatever gold the fixture starts with.
  const int gold = Store().progress().iGold;
  Enter();
  ASSERT_TRUE(Shown(Object("EveryDayPopup")) && Shown(Object("ReviewPopup")));
  game.native().messages.clear();
  game.TapKey(platform::Key::Return);
  EXPECT_FALSE(Shown(Object("ReviewPopup")));
  EXPECT_TRUE(Sent("106|0|0")) << "rated";
  // The first Enter must be used up by the review prompt. If it also reached the reward, that
  // popup would already be gone here.
  ASSERT_TRUE(Shown(Object("EveryDayPopup")));
  game.TapKey(platform::Key::Return);
  EXPECT_FALSE(Shown(Object("EveryDayPopup")));
  EXPECT_EQ(Store().progress().iGold, gold + 30);
  game.TapKey(platform::Key::Return);
  EXPECT_FALSE(Shown(Object("ExitObject"))) << "with no dialog, Enter does nothing";
}

// Enter gives the staying answer here: the question closes and quitCalls remains 0, so confirming
// by key cannot end the program.
TEST_F(MenuTest, EnterOnTheExitQuestionStays) {
  Back();
  ASSERT_TRUE(Shown(Object("ExitObject")));
  game.TapKey(platform::Key::Return);
  EXPECT_FALSE(Shown(Object("ExitObject")));
  EXPECT_EQ(game.system().quitCalls, 0);
}

TEST_F(MenuTest, EnteringSetsTheAdvertsResetsTheClassicClockAndAlternatesTheSocialButton) {
  EXPECT_TRUE(Sent("123|0|0") && Sent("120|0|0"));
  // Which of the two buttons comes first is read, not assumed, because the alternation may start
  // at either. The next check requires exactly one of them to show, and after another entry both
  // must have swapped.
  const bool youtubeFirst = Shown(Object("youtubeBt"));
  EXPECT_NE(youtubeFirst, Shown(Object("facebookBt")));
  // Stands for time left over from an earlier game; entry must bring it back to 0.
  CurrentGame(engine).elapsed.min = 4;
  Enter();
  EXPECT_EQ(CurrentGame(engine).elapsed.min, 0);
  EXPECT_EQ(Shown(Object("youtubeBt")), !youtubeFirst);
  EXPECT_EQ(Shown(Object("facebookBt")), youtubeFirst);
}

TEST_F(MenuTest, ARewardButtonDisabledAtEntryStaysDisabledWhenAnAdvertBecomesReady) {
  auto* button = Object("RewardAdBt")->GetComponent<platform::Button>();
  ASSERT_FALSE(RunSession().rewardAdLoaded);
  EXPECT_FALSE(button->interactable());
  // The message takes the path of a real advert answer, through the bridge into the session. The
  // flag changes at once for the session, but the button takes its state from it on entry, so it
  // stays disabled until the menu is entered again.
  engine.SendMessage(native_objects::kBridge, native_methods::kRewardAdLoaded, "");
  game.RunFrames(2);
  EXPECT_TRUE(RunSession().rewardAdLoaded);
  EXPECT_FALSE(button->interactable());
  Enter();
  // The button is looked up again by name, so the check does not rely on the earlier pointer
  // outliving the new entry.
  EXPECT_TRUE(Object("RewardAdBt")->GetComponent<platform::Button>()->interactable());
}

TEST_F(MenuTest, StarTotalCountsEveryCellAndIsReportedOncePerEntry) {
  // The cells lie in different rows and at both ends of a row, columns 0 and 499, so a sum that
  // skips an edge misses stars. The expected total is 3 + 2 + 2 = 7, which also needs the
  // fixture's other cells to be zero.
  Progress().iStageStars[0][1] = 3;
  Progress().iStageStars[1][0] = 2;  // stage 500 of the 3x3x3
  Progress().iStageStars[6][499] = 2;
  // Drops the reports of the fixture's own entry, so that the count below covers a single entry.
  game.native().messages.clear();
  Enter();
  EXPECT_EQ(Object("StarText")->GetComponent<platform::Label>()->text(), "7");
  for (const char* sent : {"302|7|0", "300|2|7", "300|3|7", "300|4|7"}) EXPECT_TRUE(Sent(sent)) << sent;
  game.RunFrames(5);
  // Five more frames must add no second report: the total is sent on entry, not on each update.
  EXPECT_EQ(std::count(game.native().messages.begin(), game.native().messages.end(), "302|7|0"), 1);
}

TEST_F(MenuTest, MoreGamesWithoutACatalogueIsHiddenAndFallsBackToTheMakersList) {
  ASSERT_NE(Object("MoreGameBt"), nullptr);
  EXPECT_FALSE(Object("MoreGameBt")->activeSelf()) << "no catalogue address, no button";
  game.native().messages.clear();
  // The click goes to the button although it is hidden, which exercises the fallback. Comparing
  // the whole list pins the order of the two messages and that nothing else is sent.
  Click("MoreGameBt");
  EXPECT_EQ(game.native().messages, (std::vector<std::string>{"123|0|0", "115|0|0"}));
  EXPECT_EQ(engine.activeScene(), eSCENE_MAIN);
}

TEST_F(MenuTest, TheShopAndVersusButtonsOpenTheShopAndAskForAMatch) {
  Click("ShopBt");
  EXPECT_TRUE(Shown(Object("ShopObject")));
  Back();
  EXPECT_FALSE(Shown(Object("ShopObject")));
  game.native().messages.clear();
  Click("MultiBt");
  const std::vector<std::string>& sent = game.native().messages;
  // rfind with position 0 matches at the start of the message or not at all. The fields after
  // "109|" are left open.
  EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const std::string& m) { return m.rfind("109|", 0) == 0; }));
}

TEST_F(MenuTest, AchievementsAndLeaderboardsAreTwoTitledViewsOfTheirOwnRecords) {
  game.native().messages.clear();
  Click("AchieveBt");
  Click("LeaderBt");
  EXPECT_TRUE(Sent("107|0|0") && Sent("108|0|0"));
  // Records are separated by semicolons: "a" entries are achievements, "b" entries are boards.
  // Both views receive this same text and must each pick their own kind. The board's value is in
  // milliseconds: 61230 is 61.23 seconds, shown as 1:01.23.
  const std::string records = "a,2,60,1;b,306,61230";
  const auto* view = Object(native_objects::kRecordsView)->GetComponent<RecordsView>();
  engine.SendMessage(native_objects::kRecordsView, native_methods::kShowAchievements, records);
  ASSERT_TRUE(Shown(Object("AchievementsPopup")));
  EXPECT_FALSE(Shown(Object("LeaderboardsPopup")));
  EXPECT_EQ(Object("AchievementsPopupPanel")->GetComponentInChildren<platform::Label>()->text(), "Achievements");
  const std::string& achievements = view->achievements.list->text();
  EXPECT_NE(achievements.find("50 stars: unlocked"), std::string::npos) << achievements;
  EXPECT_NE(achievements.find("Clear a stage: not yet"), std::string::npos) << achievements;
  EXPECT_EQ(achievements.find("1:01.23"), std::string::npos) << "no board in the achievements";
  Back();
  EXPECT_FALSE(Shown(Object("AchievementsPopup")));

  engine.SendMessage(native_objects::kRecordsView, native_methods::kShowLeaderboards, records);
  ASSERT_TRUE(Shown(Object("LeaderboardsPopup")));
  EXPECT_EQ(Object("LeaderboardsPopupPanel")->GetComponentInChildren<platform::Label>()->text(), "Leaderboards");
  const std::string& boards = view->leaderboards.list->text();
  EXPECT_NE(boards.find("3×3×3 time: 1:01.23"), std::string::npos) << boards;
  EXPECT_EQ(boards.find("50 stars"), std::string::npos) << "no achievement in the leaderboards";
  Back();
  EXPECT_FALSE(Shown(Object("LeaderboardsPopup")));
}

// The two vectors hold pieces of text that must appear in each list, not the whole list. An empty
// vector therefore checks nothing for that view.
struct RecordsCase {
  std::string name;
  std::string records;
  std::vector<std::string> achievements;
  std::vector<std::string> boards;
};
void PrintTo(const RecordsCase& c, std::ostream* out) { *out << c.name; }
class RecordsListTest : public ::testing::TestWithParam<RecordsCase> {};

TEST_P(RecordsListTest, EachViewNamesItsRecordsAndSkipsDamagedOnes) {
  const std::string achievements = AchievementsListText(GetParam().records, 0);
  const std::string boards = LeaderboardsListText(GetParam().records, 0);
  for (const std::string& line : GetParam().achievements)
    EXPECT_NE(achievements.find(line), std::string::npos) << achievements;
  for (const std::string& line : GetParam().boards) EXPECT_NE(boards.find(line), std::string::npos) << boards;
}

// Minutes do not carry into hours: 3723450 ms is 3723.45 s, or 62 minutes and 3.45 seconds, shown
// as 62:03.45. In the damaged case the heading and the "Stages cleared" line are one expected
// piece, so a line made from a skipped board between them would break the match. The cut-off "a,2"
// must leave its achievement at "not yet".
INSTANTIATE_TEST_SUITE_P(
    Records, RecordsListTest,
    ::testing::Values(
        RecordsCase{"Nothing", "", {"Clear a stage: not yet\n", "8×8×8: not yet"}, {"Best scores\nnone yet"}},
        RecordsCase{"Progress", "a,4,120,0", {"500 stars: progress 120"}, {"none yet"}},
        RecordsCase{"CountAndTime", "b,302,7;b,305,3723450", {}, {"Stars: 7", "2×2×2 time: 62:03.45"}},
        RecordsCase{"DamagedSkipped",
                    "a,15,1,0;a,x,1,1;b,300,4;b,319,1;a,2;zz;;b,301,5",
                    {"50 stars: not yet"},
                    {"Best scores\nStages cleared: 5\n"}}),
    ::testing::PrintToStringParamName());

// A positive answer is the amount of gold and selects the success layer; -1 selects the failure
// layer. The failure follows in the same menu, so it also checks that the success layer of the
// first answer is taken down.
TEST_F(MenuTest, FreeGoldAnswersShowTheRewardPopupWithTheLayerOfTheAnswer) {
  engine.SendMessage(native_objects::kBridge, native_methods::kNativeRewardResult, "150");
  game.RunFrames(1);
  ASSERT_TRUE(Shown(Object("RewardPopup")));
  EXPECT_TRUE(Shown(Object("RewardSuccessPopup")));
  EXPECT_FALSE(Shown(Object("RewardFailPopup")));
  EXPECT_EQ(Object("goldValueText")->GetComponent<platform::Label>()->text(), "150");
  Back();
  EXPECT_FALSE(Shown(Object("RewardPopup")));

  engine.SendMessage(native_objects::kBridge, native_methods::kNativeRewardResult, "-1");
  game.RunFrames(1);
  EXPECT_TRUE(Shown(Object("RewardFailPopup")));
  EXPECT_FALSE(Shown(Object("RewardSuccessPopup")));
}

TEST_F(MenuTest, TheOptionsSoundSwitchesSwitchAndAreKeptForTheNextRun) {
  Click("OptionBt");
  platform::GameObject* options = Object("OptionObject");
  ExpectMusicToggles(game, options->Find("OptionObjectSlide/BGMBt"), "sound/00");
  ExpectEffectToggles(game, options->Find("OptionObjectSlide/EffectBt"));
}

TEST_F(MenuTest, TheLinkButtonsAskForTheirLinksAndHelpOpensTheGamesOwnPageInThePlayersLanguage) {
  // Set before the help opens, since the page's text is compared with the text for language 2.
  RunSession().languageCode = 2;
  Click("OptionBt");
  game.native().messages.clear();
  Click("youtubeBt");
  Click("facebookBt");
  EXPECT_EQ(game.native().messages, (std::vector<std::string>{"102|0|0", "101|0|0"}));
  Object("OptionObject")->Find("OptionObjectSlide/HelpBt")->GetComponent<platform::Button>()->Click();
  game.RunFrames(1);
  // Still the two messages from the link buttons: help opens a page inside the game and sends
  // nothing.
  EXPECT_EQ(game.native().messages.size(), 2u) << "help is no link";
  const auto* help = Object("HelpManager")->GetComponent<HelpManager>();
  ASSERT_EQ(help->ListCount(), 1);
  platform::GameObject* page = help->popupList().front().popupObject;
  ASSERT_TRUE(Shown(page));
  std::vector<platform::Label*> labels;
  page->GetComponentsInChildren(labels);
  const std::string method(Text(TextKey::HelpMethod, 2));
  // Looks for a label that begins with the translated text, because the label may carry more after
  // it.
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&method](const platform::Label* label) {
    return label->text().starts_with(method);
  })) << "the page is in Japanese";
  Back();
  EXPECT_FALSE(Shown(page));
}

TEST_F(MenuTest, TheDailyRewardShowsOnTheFirstEntryOfADayAndTheBackKeyCollectsIt) {
  EXPECT_FALSE(Shown(Object("EveryDayPopup")));  // the fixture's player collected today's
  game.system().today = {2026, 6, 16};
  const int gold = Store().progress().iGold;
  Enter();
  ASSERT_TRUE(Shown(Object("EveryDayPopup")));
  // On this popup the back key does what confirming does: it pays 30 and records the day. The
  // second entry on the same date then finds nothing due and leaves the gold alone.
  Back();
  EXPECT_FALSE(Shown(Object("EveryDayPopup")));
  EXPECT_EQ(Store().progress().iGold, gold + 30);
  EXPECT_EQ(Store().progress().iRecentJoinDay, 16);
  Enter();
  EXPECT_FALSE(Shown(Object("EveryDayPopup")));
  EXPECT_EQ(Store().progress().iGold, gold + 30);
}

// Follows the whole path from the menu to the play scene. The second size button leads to the page
// of the 4x4x4, and the mission button on that page supplies the style, so both choices must
// survive the scene change.
TEST_F(MenuTest, ClassicPopupsStartAGameOfTheChosenSizeAndMission) {
  Click("SimulationBt");
  ASSERT_TRUE(Shown(Object("SimulationObj")));
  Click("CubeTypeBt1");
  platform::GameObject* page = Object("Missions4");
  ASSERT_TRUE(Shown(page));
  page->Find("MissionBt1")->GetComponent<platform::Button>()->Click();
  game.RunFrames(2);
  EXPECT_EQ(engine.activeScene(), eSCENE_INGAME);
  EXPECT_EQ(CurrentGame(engine).cubeSize, 4);
  EXPECT_EQ(CurrentGame(engine).style, eGameStyle_Simul_1);
}

// The version, the frame rate and the device identifier are no part of the
// menu; the version and the identifier are the About popup's.
TEST_F(MenuTest, ShowsNoVersionFrameRateOrDeviceLabelsAndTheAboutPopupShowsTwo) {
  // The version and identifier are set before entry, so the menu has both to hand; with neither
  // set, their absence from its labels would prove nothing.
  RunSession().versionCode = "2.4.1";
  Store().SetDeviceIdentifier("5f0c3b2a-9d1e-4c7a-8b6f-0123456789ab");
  Enter();
  game.RunSeconds(1.0);  // longer than any label's half-second refresh
  const std::string shortIdentifier = Store().shortIdentifier();
  // An empty identifier is found in any text, which would fail the menu's check and make the About
  // popup's check pass without meaning.
  ASSERT_FALSE(shortIdentifier.empty());
  std::vector<std::string> shown;
  for (const auto& object : engine.objects()) {
    const auto* label = object->GetComponent<platform::Label>();
    // Labels that are hidden, directly or by a parent, are passed over, so the closed About popup
    // does not count as part of the menu.
    if (label != nullptr && object->activeInHierarchy() && !label->text().empty()) shown.push_back(label->text());
  }
  // Without a visible label the loop below would pass while checking nothing.
  ASSERT_FALSE(shown.empty());
  for (const std::string& text : shown) {
    EXPECT_EQ(text.find("FPS"), std::string::npos) << text;
    EXPECT_EQ(text.find("2.4.1"), std::string::npos) << text;
    EXPECT_EQ(text.find(shortIdentifier), std::string::npos) << text;
  }
  Click("AboutBt");
  game.RunFrames(1);
  ASSERT_TRUE(Shown(Object("AboutPopup")));
  EXPECT_NE(Object("AboutPopup")->Find("AboutPanel/Version")->GetComponent<platform::Label>()->text().find("2.4.1"),
            std::string::npos);
  EXPECT_NE(
      Object("AboutPopup")->Find("AboutPanel/Device")->GetComponent<platform::Label>()->text().find(shortIdentifier),
      std::string::npos);
}

// "Cube skins" in either classic popup opens the real shop, on its skin tab and
// over the popup; closing the shop goes back to the popup.
class MenuSkinShopTest : public MenuTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MenuSkinShopTest, CubeSkinsOpensTheShopOnItsSkinTab) {
  platform::GameObject* popup = Object(GetParam());
  ASSERT_NE(popup, nullptr);
  popup->SetActive(true);
  game.RunFrames(1);
  platform::GameObject* skins = popup->Find("Panel/CubeSkinBt");
  ASSERT_NE(skins, nullptr);
  skins->GetComponent<platform::Button>()->Click();
  game.RunFrames(1);
  platform::GameObject* shop = Object("ShopObject");
  ASSERT_TRUE(Shown(shop));
  EXPECT_TRUE(Shown(shop->Find("ShopPopup/Cubetap")));
  EXPECT_FALSE(Shown(shop->Find("ShopPopup/Goldtap")));
  EXPECT_FALSE(Shown(shop->Find("ShopPopup/Itemtap")));
  // Sibling indexes can be compared only under one parent, so this check comes before the one on
  // drawing order. The later sibling is drawn on top.
  EXPECT_EQ(shop->parent(), popup->parent());
  EXPECT_GT(shop->siblingIndex(), popup->siblingIndex()) << "drawn over the popup";
  Back();
  EXPECT_FALSE(Shown(shop));
  EXPECT_TRUE(Shown(popup));
}

// The parameter is returned as it is, because GoogleTest prints a std::string with quotes around
// it, and quotes are not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(BothClassicPopups, MenuSkinShopTest, ::testing::Values("SimulationObj", "ThreeSizeCubeObject"),
                         [](const ::testing::TestParamInfo<std::string>& popup) { return popup.param; });

}  // namespace
}  // namespace game::testing
