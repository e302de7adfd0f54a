// The help stack: the first page is kept and shown again while alone, every
// other page goes on top and is destroyed when closed; links open on top;
// zoom runs from 1 to 2 in steps of 0.2 and stops at both ends.

#include "help/help_manager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_inner_bt.h"
#include "help/help_object.h"
#include "platform/headless/headless_game.h"
#include "platform/ui.h"
#include "scenes/help_pages.h"
#include "scenes/ui_builder.h"

namespace game::testing {
namespace {

class HelpTest : public ::testing::Test {
 protected:
  // The templates are registered before the manager exists, since it makes its pages from them.
  // The frame lets the new component start before a test uses it.
  HelpTest() {
    RegisterHelpTemplates(engine);
    engine.Build([this] { manager = ui::Canvas(engine, "Canvas")->AddComponent<HelpManager>(); });
    game.RunFrames(1);
  }

  // "open3" asks the manager, "link5" clicks the top page's link, "close" the top page's close
  // button, "erase" asks the manager to close.
  void Run(const std::string& actions) {
    // Words are split at blanks and run from left to right; an empty text does nothing.
    std::istringstream words(actions);
    for (std::string word; words >> word;) {
      // rfind with position 0 tests for a prefix. In "open3" the size is what follows the four
      // letters, and "link5" is read the same way.
      if (word.rfind("open", 0) == 0) {
        manager->AddPopup(std::stoi(word.substr(4)));
      } else if (word.rfind("link", 0) == 0) {
        // The first child of ScrollRange is the page's picture, which carries the links. A link
        // that does not exist, such as one to the page's own size, must not be named here.
        Top()
            ->Find("ScrollRange")
            ->children()
            .front()
            ->Find("Links")
            ->Find("Link" + word.substr(4))
            ->GetComponent<platform::Button>()
            ->Click();
      } else if (word == "erase") {
        manager->ErasePopup();
      } else {
        // A misspelt word fails the test instead of being taken for a close.
        ASSERT_EQ(word, "close");
        Top()->Find("CloseBt")->GetComponent<platform::Button>()->Click();
      }
      // A frame after each word lets opening, hiding and destroying finish before the next word
      // looks at the top page.
      game.RunFrames(1);
    }
  }
  // Needs a page in the list, so "link" and "close" cannot come first. A hidden first page is
  // still in the list and still counts as the top.
  platform::GameObject* Top() { return manager->popupList().back().popupObject; }
  HelpObject& TopPage() { return *Top()->GetComponent<HelpObject>(); }

  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  // Set by the build callback in the constructor, and owned by its game object.
  HelpManager* manager = nullptr;
};

// The list, the on state and the number of visible pages are separate because they can differ:
// after "open3 close" the list still holds 3, yet nothing is on or shown.
struct StackCase {
  std::string name;
  std::string actions;
  std::vector<int> sizes;  // the stack afterwards, bottom first
  bool on;
  int shown;  // pages showing
};

// Gives the suite its readable test names, so names must be unique and valid in an identifier.
void PrintTo(const StackCase& c, std::ostream* out) { *out << c.name; }

class HelpStackTest : public HelpTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(HelpStackTest, LeavesTheStackItsCaseNames) {
  Run(GetParam().actions);
  std::vector<int> sizes;
  for (const PopupData& entry : manager->popupList()) sizes.push_back(entry.cubeSize);
  EXPECT_EQ(sizes, GetParam().sizes);
  EXPECT_EQ(manager->ListCount(), static_cast<int>(GetParam().sizes.size()));
  EXPECT_EQ(manager->IsPopupOn(), GetParam().on);
  // Every page is a child of the manager, and only the open ones show.
  int shown = 0;
  // Counts the manager's children instead of trusting the list, so a page dropped from the list
  // but left visible would be caught.
  for (platform::GameObject* child : manager->gameObject()->children()) shown += child->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, GetParam().shown);
}

// Reuse looks at the top page, not at the whole list: after "open3 link5" another "open3" adds a
// third page. In "open3 close open4" the list is {3, 4} but one page shows, because the hidden
// first page stays hidden beneath the new one, and closing 4 does not bring it back.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpStackTest,
    ::testing::Values(StackCase{"Nothing", "", {}, false, 0}, StackCase{"CloseOnEmpty", "erase", {}, false, 0},
                      StackCase{"OpenOne", "open3", {3}, true, 1},
                      StackCase{"CloseHidesTheFirst", "open3 close", {3}, false, 0},
                      StackCase{"SameSizeAgainReusesIt", "open3 close open3", {3}, true, 1},
                      StackCase{"OtherSizeGoesOnTop", "open3 close open4", {3, 4}, true, 1},
                      StackCase{"ClosingTheTopLeavesTheHiddenFirst", "open3 close open4 close", {3}, false, 0},
                      StackCase{"LinkOpensOnTop", "open3 link5", {3, 5}, true, 2},
                      StackCase{"CloseAfterLinkLeavesTheFirstOnTop", "open3 link5 close", {3}, true, 1},
                      StackCase{"SecondCloseHidesTheFirst", "open3 link5 close close", {3}, false, 0},
                      StackCase{"SameSizeOverAnotherIsANewPage", "open3 link5 open3", {3, 5, 3}, true, 3}),
    ::testing::PrintToStringParamName());

// Pointers are compared, as a fresh page of the same size would give the same list.
TEST_F(HelpTest, TheBottomPageIsTheSameObjectWhenShownAgain) {
  Run("open3");
  platform::GameObject* first = Top();
  Run("close open3");
  EXPECT_EQ(Top(), first);
  Run("link5 close");
  EXPECT_EQ(Top(), first);
  EXPECT_TRUE(first->activeSelf());
}

TEST_F(HelpTest, ClosedUpperPagesAreDestroyed) {
  Run("open3 link5");
  // Only compared after the close, never followed, because the page it points to is gone by then.
  const platform::GameObject* upper = Top();
  Run("close");
  EXPECT_NE(Top(), upper);
  EXPECT_EQ(manager->gameObject()->children().size(), 1U);
}

// The steps in between are compared with a tolerance because adding 0.2 repeatedly collects
// rounding error. Both ends are compared exactly, so the zoom must land on 1 and 2 themselves and
// not just near them.
TEST_F(HelpTest, ZoomStepsFromOneToTwoAndStopsAtBothEnds) {
  Run("open4");
  HelpObject& page = TopPage();
  // Reads the scale anew on each call, so it follows the clicks.
  const auto zoom = [&page] { return page._totalImg->localScale(); };
  EXPECT_FLOAT_EQ(zoom().x, 1.0f);
  page.MinusBtClick();
  EXPECT_FLOAT_EQ(zoom().x, 1.0f) << "never below 1";
  for (const float step : {1.2f, 1.4f, 1.6f, 1.8f, 2.0f}) {
    page.PlusBtClick();
    EXPECT_NEAR(zoom().x, step, 1e-5f);
    EXPECT_NEAR(zoom().y, step, 1e-5f);
    EXPECT_EQ(zoom().z, 1.0f);
  }
  EXPECT_EQ(zoom().x, 2.0f);
  page.PlusBtClick();
  EXPECT_EQ(zoom().x, 2.0f) << "a sixth step changes nothing";
  // Five steps lead back to 1, so the last two press against the lower end.
  for (int i = 0; i < 7; ++i) page.MinusBtClick();
  EXPECT_EQ(zoom().x, 1.0f);
}

// A pivot of (0.5, 1) is the middle of the top edge. The scroll area must move the same picture
// that the zoom scales, and the name shows that the picture was made from the template for size 6.
TEST_F(HelpTest, ThePictureIsTheScrollContentPinnedAtItsTopCentre) {
  Run("open6");
  HelpObject& page = TopPage();
  ASSERT_NE(page.imgTrans, nullptr);
  EXPECT_EQ(page._scrollRange->content, page.imgTrans);
  EXPECT_EQ(page.imgTrans->pivot, (platform::Vec2{0.5f, 1.0f}));
  EXPECT_EQ(page._scrollRange->gameObject()->children().front(), page._totalImg);
  EXPECT_EQ(page._totalImg->name(), "totalImg6(Clone)");
}

// Both keys go down in the same frame and A wins with size 2. The extra frame shows that the press
// of S was dropped and not saved for later; a new tap of S then opens size 3.
TEST_F(HelpTest, TheAAndSKeysOpenTheSmallSizesOnePerFrame) {
  game.PressKey(platform::Key::A);
  game.PressKey(platform::Key::S);
  game.RunFrames(1);
  game.ReleaseKey(platform::Key::A);
  game.ReleaseKey(platform::Key::S);
  game.RunFrames(1);
  ASSERT_EQ(manager->ListCount(), 1);
  EXPECT_EQ(manager->popupList().front().cubeSize, 2);
  game.TapKey(platform::Key::S);
  EXPECT_EQ(manager->popupList().back().cubeSize, 3);
}

// Pages are not closed between sizes, so they pile up and Top() is the one just opened. A page has
// links to the six other sizes and none to its own.
TEST_F(HelpTest, EveryPageLinksToEveryOtherSize) {
  for (int size = 2; size <= 8; ++size) {
    Run("open" + std::to_string(size));
    platform::GameObject* links = Top()->Find("ScrollRange")->children().front()->Find("Links");
    ASSERT_NE(links, nullptr) << size;
    for (int other = 2; other <= 8; ++other) {
      EXPECT_EQ(links->Find("Link" + std::to_string(other)) != nullptr, other != size) << size << " to " << other;
    }
  }
}

}  // namespace
}  // namespace game::testing
