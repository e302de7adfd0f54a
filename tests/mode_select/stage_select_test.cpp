// The stage-select screen: locks, stars and the next-stage marker from the
// store, the path pieces of mirrored rows, the remembered tab, the back key,
// the sound switches and starting a stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string_view>
#include <vector>

#include "bridge/native_protocol.h"
#include "data/session.h"
#include "data/stage_tables.h"
#include "help/help_manager.h"
#include "platform/files.h"
#include "platform/theme.h"
#include "shop/shop.h"
#include "tests/mode_select/stage_select_fixture.h"
#include "tests/ui/sound_toggle_checks.h"

namespace game::testing {
namespace {

namespace sprites = platform::theme::sprites;

// One row of the lock table: with `cleared` stages behind the player, the expected look of button
// `stage`. A stage is open up to cleared + 1, and the marker sits on exactly cleared + 1, so 7
// clears open stages 1 to 8 and mark stage 8.
struct StageCase {
  std::string name;
  int cleared;  // iNextStage of the 4x4x4 list
  int stage;
  bool open;
  bool marker;
  // The button's expected sprite: the lock, or the open face picked by the stage's star count.
  const char* face;
};

void PrintTo(const StageCase& c, std::ostream* out) { *out << c.name; }

class StageLockTest : public StageSelectTest, public ::testing::WithParamInterface<StageCase> {};

// The progress is planted before OpenScreen, so the scene is built from it and the test needs no
// refresh of buttons already shown.
TEST_P(StageLockTest, FaceLabelMarkerAndTapFollowTheClears) {
  const StageCase& c = GetParam();
  // Progress is indexed by cube size minus 2, so slot 2 is the list of size 4 that Button(4, ...)
  // looks in.
  Progress().iNextStage[2] = c.cleared;
  // The stars are indexed by the stage number itself, not from zero: slot 7 is stage 7, which is
  // why that case expects face 2. The cases for a new player look at stages 1 and 2, which this
  // value does not touch.
  Progress().iStageStars[2][7] = 2;
  // The remembered kind is the cube size, so the screen opens with the list under test in front.
  Store().RememberStageSelectKind(4);
  OpenScreen();
  ButtonManager* button = Button(4, c.stage);
  // Button gives null when no row object shows the stage, so this has to stop the test before the
  // pointer is used.
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->_buttonImage->sprite, c.face);
  EXPECT_EQ(button->_stageNumber->text(), std::to_string(c.stage));
  EXPECT_EQ(button->_stageNumber->color, c.open ? kStageWhiteColor : kStageGreyColor);
  EXPECT_EQ(button->gameObject()->GetComponent<platform::Button>()->interactable(), c.open);
  EXPECT_EQ(button->_nextStage->activeSelf(), c.marker);
}

// The cases sit on both sides of the border: for 0 clears stages 1 and 2, for 7 clears stages 8
// and 9. Stage 1 after seven clears shows that a cleared stage without stars stays open on face 0
// and loses the marker.
const StageCase kStages[] = {
    {"NewPlayerStageOneOpenWithMarker", 0, 1, true, true, sprites::kStageOpen[0]},
    {"NewPlayerStageTwoLocked", 0, 2, false, false, sprites::kStageLock},
    {"AfterSevenClearsStageOneOpen", 7, 1, true, false, sprites::kStageOpen[0]},
    {"AfterSevenClearsTwoStarsOnStageSeven", 7, 7, true, false, sprites::kStageOpen[2]},
    {"AfterSevenClearsMarkerOnStageEight", 7, 8, true, true, sprites::kStageOpen[0]},
    {"AfterSevenClearsStageNineLocked", 7, 9, false, false, sprites::kStageLock},
};
INSTANTIATE_TEST_SUITE_P(Stages, StageLockTest, ::testing::ValuesIn(kStages), ::testing::PrintToStringParamName());

// Nothing is planted in the store, so this covers the untouched progress of all seven sizes, where
// the lock cases cover size 4.
TEST_F(StageSelectTest, ANewPlayerHasOneMarkerPerSizeOnStageOne) {
  OpenScreen();
  for (int size = 2; size <= 8; ++size) {
    // Tabs count from 0 and sizes from 2, so size 8 is tab 6.
    screen.buttons->ShowSizeTab(size - 2);
    game.RunFrames(1);
    int markers = 0;
    for (ButtonIndexManager* row : List(size)._indexManager) {
      // Every button of the list's row objects is counted, not just stage 1, so a second marker
      // left on another button would make the sum 2.
      for (ButtonManager* button : row->_buttons) markers += button->_nextStage->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(markers, 1) << size;
    EXPECT_TRUE(Button(size, 1)->_nextStage->activeSelf()) << size;
  }
}

// The piece on a stage's button leads back to the stage before it: sideways within a row, upward
// where a new row begins.
struct PieceCase {
  std::string name;
  int stage;
  bool shown;
  const char* sprite;
  float x;  // the piece's position inside its button
};

void PrintTo(const PieceCase& c, std::ostream* out) { *out << c.name; }

class PathPieceTest : public StageSelectTest, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(PathPieceTest, PointsBackToThePreviousStage) {
  const PieceCase& c = GetParam();
  OpenScreen();
  ButtonManager* button = Button(3, c.stage);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->_guideLine->gameObject()->activeSelf(), c.shown);
  // A hidden piece has no look to check, so the sprite and x of such a case are not compared.
  if (!c.shown) return;
  EXPECT_EQ(button->_guideLine->sprite, c.sprite);
  EXPECT_FLOAT_EQ(button->_guideLine->gameObject()->GetComponent<platform::RectTransform>()->anchoredPosition.x, c.x);
}

// A row holds five stages and every second row is mirrored. Stage 7 is in row 1, which holds 6 to
// 10 from right to left, so stage 6 lies to its right and the piece sits at +72. Stage 12 is in
// row 2, which runs left to right again, so its piece is at -72. Stages 6 and 11 open their rows
// and point up at x 0.
const PieceCase kPieces[] = {
    {"StageOneHasNone", 1, false, "", 0.0f},
    {"StageTwoAlongTheRowToTheLeft", 2, true, sprites::kPathAcross, -72.0f},
    {"StageSixOpensRowOneUpward", 6, true, sprites::kPathUp, 0.0f},
    {"StageSevenInTheMirroredRowToTheRight", 7, true, sprites::kPathAcross, 72.0f},
    {"StageElevenOpensRowTwo", 11, true, sprites::kPathUp, 0.0f},
    {"StageTwelveUnmirroredAgain", 12, true, sprites::kPathAcross, -72.0f},
};
INSTANTIATE_TEST_SUITE_P(Pieces, PathPieceTest, ::testing::ValuesIn(kPieces), ::testing::PrintToStringParamName());

TEST_F(StageSelectTest, OddRowsRunRightToLeftAndOnlyRowZeroHidesItsConnector) {
  OpenScreen();
  const auto x = [&](int stage) {
    return Button(3, stage)->gameObject()->GetComponent<platform::RectTransform>()->anchoredPosition.x;
  };
  EXPECT_LT(x(1), x(2));
  EXPECT_GT(x(6), x(7));
  EXPECT_FLOAT_EQ(x(5), x(6));  // the path turns upward at the row's end
  EXPECT_FLOAT_EQ(x(10), x(11));
  // Row takes a row object, not a row of the list. The two agree here because the list has not
  // been scrolled, so object 0 still shows row 0.
  EXPECT_FALSE(Row(3, 0)._guideLine->gameObject()->activeSelf());
  EXPECT_TRUE(Row(3, 1)._guideLine->gameObject()->activeSelf());
  // Row 1 is joined to the row before it at the right end, where stages 5 and 6 meet, and row 2 at
  // the left end, where 10 and 11 meet. The connectors' signs follow that.
  EXPECT_GT(Row(3, 1)._guideLine->anchoredPosition.x, 0.0f);
  EXPECT_LT(Row(3, 2)._guideLine->anchoredPosition.x, 0.0f);
}

// `stageSelectKind` is the cube size put in the store and `tab` the zero-based tab expected for
// it, normally the kind minus 2.
struct TabCase {
  std::string name;
  int stageSelectKind;
  int tab;
};

void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }

class StageTabTest : public StageSelectTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(StageTabTest, OpensTheRememberedTab) {
  const TabCase& c = GetParam();
  Store().RememberStageSelectKind(c.stageSelectKind);
  OpenScreen();
  // The loop goes over all tabs, so a second list left active fails as surely as the right one
  // missing.
  for (int tab = 0; tab < kStageTabCount; ++tab) {
    EXPECT_EQ(screen.buttons->sizeObjects[static_cast<std::size_t>(tab)]->activeSelf(), tab == c.tab) << tab;
  }
  EXPECT_EQ(screen.buttons->stageSelectedRect->GetComponent<platform::RectTransform>()->anchoredPosition,
            screen.buttons->sizeTabs[static_cast<std::size_t>(c.tab)]
                ->GetComponent<platform::RectTransform>()
                ->anchoredPosition);
  // The store is checked after opening too: a kind out of range has to be replaced by the one
  // shown, so 9 becomes 2 and does not linger.
  EXPECT_EQ(Store().stageSelectKind(), c.tab + 2);
}

// Both ends of the range, 2 and 8, open their own tabs. A kind just above it and a negative one
// fall back to size 2, not to the nearest end.
const TabCase kTabs[] = {
    {"TwoOpensTwo", 2, 0},     {"NineOpensTwo", 9, 0},    {"NegativeOpensTwo", -4, 0},
    {"ThreeOpensThree", 3, 1}, {"EightOpensEight", 8, 6},
};
INSTANTIATE_TEST_SUITE_P(Tabs, StageTabTest, ::testing::ValuesIn(kTabs), ::testing::PrintToStringParamName());

TEST_F(StageSelectTest, PickingTheEightTabIsRememberedInTheStageSelectFile) {
  OpenScreen();
  // A real tap at the tab's place on the screen, so the hit test and the button's wiring are
  // covered, which a direct call to ShowSizeTab would skip.
  game.Tap(ScreenPoint(screen.buttons->sizeTabs[6]));
  EXPECT_TRUE(screen.buttons->sizeObjects[6]->activeSelf());
  // The file is read right after the tap with no save call between, so picking a tab has to write
  // it at once.
  const auto text = platform::ReadTextFile(game.dataDir() / "stageSelect.xml");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(ReadStageSelectKind(*text), 8);
  Store().StageSelectLoad();
  EXPECT_EQ(Store().stageSelectKind(), 8);
}

// Three presses peel off the layers in order: the shop, then the options panel, then the screen
// itself. The scene is checked after each, so a press that closes two layers is caught.
TEST_F(StageSelectTest, TheBackKeyClosesOneThingAtATime) {
  OpenScreen();
  screen.buttons->OptionObject->SetActive(true);
  screen.buttons->ShopObject->SetActive(true);  // its button shows beside the panel
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(screen.buttons->ShopObject->activeSelf());
  EXPECT_TRUE(screen.buttons->OptionObject->activeSelf());
  EXPECT_EQ(engine.activeScene(), eSCENE_STAGESELECT);
  game.TapKey(platform::Key::Escape);
  game.RunSeconds(0.5);  // the panel slides out
  EXPECT_FALSE(screen.buttons->OptionObject->activeSelf());
  EXPECT_EQ(engine.activeScene(), eSCENE_STAGESELECT);
  game.TapKey(platform::Key::Escape);
  EXPECT_EQ(engine.activeScene(), eSCENE_MAIN);
}

// The native layer's answers show over the options panel: the back key closes
// the answer only, not the panel and not the screen.
struct AnswerCase {
  std::string name;
  const char* method;
  const char* text;
  const char* popup;
};
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }
class StageSelectAnswerTest : public StageSelectTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(StageSelectAnswerTest, TheBackKeyClosesTheAnswerOnly) {
  OpenScreen();
  engine.FindIncludingInactive("OptionBt")->GetComponent<platform::Button>()->Click();
  game.RunSeconds(0.5);
  // The answer takes the native layer's own way in, a message to the bridge object by name, and
  // the frame after it lets the popup appear.
  engine.SendMessage(native_objects::kBridge, GetParam().method, GetParam().text);
  game.RunFrames(1);
  platform::GameObject* answer = engine.FindIncludingInactive(GetParam().popup);
  ASSERT_TRUE(answer->activeInHierarchy());
  game.TapKey(platform::Key::Escape);
  // Half a second is enough for the panel to slide out, so a panel wrongly closed by the same key
  // press would be inactive by the checks below.
  game.RunSeconds(0.5);
  EXPECT_FALSE(answer->activeInHierarchy());
  EXPECT_TRUE(screen.buttons->OptionObject->activeSelf());
  EXPECT_EQ(engine.activeScene(), eSCENE_STAGESELECT);
}

INSTANTIATE_TEST_SUITE_P(Answers, StageSelectAnswerTest,
                         ::testing::Values(AnswerCase{"FreeGold", native_methods::kNativeRewardResult, "40",
                                                      "RewardPopup"},
                                           AnswerCase{"NoStoreNotice", native_methods::kNativeServiceUnavailable,
                                                      native_methods::kNoStore, "NoticePopup"}),
                         ::testing::PrintToStringParamName());

// The screen holds the same shop, options panel and reward popup as the main menu.
TEST_F(StageSelectTest, TheShopOptionsAndFreeGoldAreTheMenusOwn) {
  OpenScreen();
  auto click = [this](const char* name) {
    engine.FindIncludingInactive(name)->GetComponent<platform::Button>()->Click();
    game.RunSeconds(0.5);
  };
  click("GoldWindowBt");
  ASSERT_TRUE(screen.buttons->ShopObject->activeSelf());
  EXPECT_NE(screen.buttons->ShopObject->GetComponent<Shop>(), nullptr);
  EXPECT_TRUE(engine.FindIncludingInactive("Goldtap")->activeInHierarchy());
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(screen.buttons->ShopObject->activeSelf());

  click("OptionBt");
  ASSERT_TRUE(screen.buttons->OptionObject->activeSelf());
  // Cleared just before the click because the list is compared as a whole, and opening the screen
  // has already sent messages of its own.
  game.native().messages.clear();
  screen.buttons->OptionObject->Find("OptionObjectSlide/ReviewBt")->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(game.native().messages, (std::vector<std::string>{"106|0|0"}));

  // The options panel is still open here, so the reward popup has to come up over it.
  engine.SendMessage(native_objects::kBridge, native_methods::kNativeRewardResult, "40");
  game.RunFrames(1);
  ASSERT_TRUE(screen.buttons->_RewardObject->activeSelf());
  EXPECT_EQ(engine.FindIncludingInactive("goldValueText")->GetComponent<platform::Label>()->text(), "40");
}

// The options panel has the main menu's language list; the back key closes the list before the panel.
TEST_F(StageSelectTest, TheOptionsPanelChoosesTheLanguageAndTheBackKeyClosesTheListFirst) {
  OpenScreen();
  const auto shown = [this](const char* name) { return engine.FindIncludingInactive(name)->activeInHierarchy(); };
  const auto click = [this](const char* name) {
    platform::GameObject* button = engine.FindIncludingInactive(name);
    // A failed ASSERT inside the lambda leaves the lambda and not the test, so the steps after it
    // still run.
    ASSERT_NE(button, nullptr) << name;
    button->GetComponent<platform::Button>()->Click();
    game.RunSeconds(0.5);
  };
  click("OptionBt");
  click("LanguageBt");
  ASSERT_TRUE(shown("LanguagePopup"));
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(shown("LanguagePopup"));
  EXPECT_TRUE(shown("OptionObject"));
  EXPECT_EQ(engine.activeScene(), eSCENE_STAGESELECT);

  click("LanguageBt");
  game.native().messages.clear();
  // The number in the button's name comes back as the middle field of the message, and the choice
  // closes the list without the back key.
  click("LanguageBt7");
  EXPECT_EQ(game.native().messages, (std::vector<std::string>{"128|7|0"}));
  EXPECT_FALSE(shown("LanguagePopup"));
  // The test plays the native layer's reply itself, with the same number 7 as the request, and
  // gives the labels two frames to take the new text.
  engine.SendMessage(native_objects::kBridge, native_methods::kNativeNationAndLanguage, "de|7");
  game.RunFrames(2);
  EXPECT_EQ(engine.Find("Canvas")->Find("Title")->GetComponent<platform::Label>()->text(), "Level");
}

TEST_F(StageSelectTest, TheToolbarsSoundSwitchesSwitchAndAreKeptForTheNextRun) {
  OpenScreen();
  // Both switches are looked up below the canvas, so a button of the same name elsewhere in the
  // scene cannot be picked by mistake.
  platform::GameObject* toolbar = engine.Find("Canvas");
  ExpectMusicToggles(game, toolbar->Find("BGMBt"), "sound/00");
  ExpectEffectToggles(game, toolbar->Find("EffectBt"));
}

// The link buttons of the toolbar, the row below the list and the options panel.
struct LinkCase {
  std::string name;
  const char* canvas;
  const char* button;
  const char* sent;  // with the player's language, 5
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class StageSelectLinkTest : public StageSelectTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(StageSelectLinkTest, ClicksAndAsksForItsLink) {
  const LinkCase& c = GetParam();
  CurrentSession(engine).languageCode = 5;
  OpenScreen();
  // The search starts at the case's canvas because names repeat: the options panel has a ReviewBt
  // of its own.
  platform::GameObject* button = engine.Find(c.canvas)->Find(c.button);
  ASSERT_NE(button, nullptr) << c.button;
  // Opening the screen asks for the banner, and the exact comparisons below allow one message and
  // one sound, so both logs are emptied after opening and before the click.
  game.native().messages.clear();
  game.audio().ClearEvents();
  button->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(game.native().messages, (std::vector<std::string>{c.sent}));
  EXPECT_EQ(game.audio().Heard(), (std::vector<std::string>{"sound/02"}));
}

const LinkCase kLinks[] = {
    {"Review", "Canvas", "ReviewBt", "106|0|0"},
    {"Share", "Canvas", "ShareBt", "112|0|0"},
    {"YouTube", "Canvas", "YoutubeBt", "102|0|0"},
    {"Facebook", "Canvas", "FacebookBt", "101|0|0"},
};

INSTANTIATE_TEST_SUITE_P(Links, StageSelectLinkTest, ::testing::ValuesIn(kLinks), ::testing::PrintToStringParamName());

// Both help buttons open the game's own page of the size chosen, and ask the native layer for nothing.
TEST_F(StageSelectTest, HelpOpensTheHelpPageOfTheChosenSize) {
  for (const char* path : {"Canvas/HelpBt", "PopupCanvas/OptionObject/OptionObjectSlide/HelpBt"}) {
    SCOPED_TRACE(path);
    // The scene is loaded anew for each button, so the help page of the first round does not count
    // in the second, where the list must again hold one entry.
    OpenScreen();
    // The size is changed after opening, so the page has to follow the tab now shown: tab 3 is
    // size 5.
    engine.Find("Canvas")->GetComponent<StageSelectBts>()->ShowSizeTab(3);
    // The path is cut at its first slash: the canvas name is the part before it, found from the
    // engine, and the rest is a path below that canvas. "Canvas/HelpBt" gives "Canvas" and
    // "HelpBt".
    const std::string canvas(path, std::string_view(path).find('/'));
    platform::GameObject* button = engine.Find(canvas)->Find(std::string(path).substr(canvas.size() + 1));
    ASSERT_NE(button, nullptr);
    game.native().messages.clear();
    button->GetComponent<platform::Button>()->Click();
    game.RunFrames(1);
    EXPECT_TRUE(game.native().messages.empty());
    const auto* help = engine.FindIncludingInactive("HelpManager")->GetComponent<HelpManager>();
    ASSERT_EQ(help->ListCount(), 1);
    EXPECT_EQ(help->popupList().front().cubeSize, 5);
    EXPECT_TRUE(help->IsPopupOn());
  }
}

TEST_F(StageSelectTest, TheScreenStartsInStagePlayAndAsksForTheBanner) {
  // Another style is set first, otherwise the check below could pass on a value that was there
  // already.
  Game().style = eGameStyle_Simul_3;
  OpenScreen();
  EXPECT_EQ(Game().style, eGameStyle_Stage);
  const auto& sent = game.native().messages;
  // The banner request is searched for among all messages since the start, as its place among them
  // does not matter here.
  EXPECT_NE(std::find(sent.begin(), sent.end(), "120|0|0"), sent.end());
}

TEST_F(StageSelectTest, TappingAnOpenStageStartsItAndALockedOneDoesNothing) {
  // Slot 1 is size 3, and two clears leave stage 3 as the last open one and stage 4 as the first
  // locked.
  Progress().iNextStage[1] = 2;
  OpenScreen();
  // The locked stage is tapped first because the open one leaves the scene, and its buttons with
  // it.
  game.Tap(ScreenPoint(Button(3, 4)->gameObject()));
  EXPECT_EQ(engine.activeScene(), eSCENE_STAGESELECT);

  game.Tap(ScreenPoint(Button(3, 3)->gameObject()));
  EXPECT_EQ(engine.activeScene(), eSCENE_INGAME);
  EXPECT_TRUE(engine.input().wheelPinches) << "the wheel zooms in play again";
  // Stage records count from zero, unlike the stars and the button numbers, so stage 3 is record
  // 2.
  const std::optional<StageRecord> record = ParseStageRecord(Store().GetStageData(3, 2));
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(Game().style, eGameStyle_Stage);
  EXPECT_EQ(Game().cubeSize, 3);
  EXPECT_EQ(Game().stage, 3);
  // The allowance and the running count both start from the record's move count.
  EXPECT_EQ(Game().moveAllowance, record->moveCount);
  EXPECT_EQ(Game().moveCount, record->moveCount);
  EXPECT_EQ(Game().shuffle, record->shuffleData);
}

}  // namespace
}  // namespace game::testing
