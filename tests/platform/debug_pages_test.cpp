// The debug overlay's pages: F4 turns from the state to the object tree and
// back while the overlay shows, the first row names the key and the page, and
// a page longer than the display's room shows a window of its lines under its
// heading, between "N above" and "+N more" lines naming the PageUp and
// PageDown keys that move it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/debug_info.h"
#include "platform/headless/headless_game.h"
#include "platform/object_tree.h"

namespace {

using platform::DebugInfo;
using platform::DebugWriter;
using platform::Key;

// Has no behaviour; it is there so that the object tree has a component's name to show.
struct Counter : platform::Component {};

// Reduces the shown lines to their keys, with "# " before a heading, so that one comparison covers
// the order, the headings and the "above" and "more" lines.
std::vector<std::string> Keys(const DebugInfo& info) {
  std::vector<std::string> keys;
  for (const platform::DebugLine& line : info.lines()) keys.push_back((line.heading ? "# " : "") + line.key);
  return keys;
}

class DebugPagesTest : public ::testing::Test {
 protected:
  // The tree the tests expect: Store, switched on and with a component, and below it Child,
  // switched off.
  void SetUp() override {
    platform::GameObject* store = game.engine().CreateObject("Store");
    store->AddComponent<Counter>();
    game.engine().CreateObject("Child", store)->SetActive(false);
  }
  DebugInfo& debug() { return game.engine().debug(); }

  platform::headless::HeadlessGame game;
};

TEST_F(DebugPagesTest, ThePageKeyTurnsToTheObjectTreeAndBackOnlyWhileShown) {
  // The overlay is still hidden, so the key must not turn the page; otherwise F3 would open on the
  // object tree.
  game.TapKey(Key::F4);
  EXPECT_EQ(debug().page(), 0);

  game.TapKey(Key::F3);
  EXPECT_EQ(debug().pageHint(), "F4 page 1/2: state");
  game.TapKey(Key::F4);
  EXPECT_EQ(debug().page(), 1);
  EXPECT_EQ(debug().pageHint(), "F4 page 2/2: objects");
  // A child's key is indented by two spaces under its parent. The spaces belong to the key, which
  // is why the lookup below asks for "  Child".
  EXPECT_EQ(Keys(debug()), (std::vector<std::string>{"# objects", "object", "Store", "  Child"}));
  EXPECT_EQ(debug().Value("objects", "object"), platform::ObjectTree::kLegend);
  EXPECT_EQ(debug().Value("objects", "Store"), "on/on  Counter");
  EXPECT_EQ(debug().Value("objects", "  Child"), "off/off");
  EXPECT_EQ(debug().Value("engine", "objects"), std::nullopt);  // the state page is not written

  game.TapKey(Key::F4);
  EXPECT_EQ(debug().page(), 0);
  // Store and Child are the only objects counted.
  EXPECT_EQ(debug().Value("engine", "objects"), "2");
  EXPECT_EQ(debug().Value("objects", "Store"), std::nullopt);
}

// The page has 11 lines: the legend, Store, Child and eight extras. With room for 5, the heading
// and the "more" line leave three, so 8 remain. One PageDown moves on by two, as the "above" line
// takes a row too: 2 above, two shown, 7 more.
TEST_F(DebugPagesTest, TheScrollKeysMoveALongPageAndANewPageStartsAtItsTop) {
  for (int i = 0; i < 8; ++i) game.engine().CreateObject("Extra" + std::to_string(i));
  debug().SetLineRoom(5);
  game.TapKey(Key::F3);
  game.TapKey(Key::F4);
  EXPECT_EQ(Keys(debug()), (std::vector<std::string>{"# objects", "object", "Store", "  Child", "+8 more, PageDown"}));
  game.TapKey(Key::PageDown);
  EXPECT_EQ(Keys(debug()),
            (std::vector<std::string>{"# objects", "2 above, PageUp", "  Child", "Extra0", "+7 more, PageDown"}));
  // Turning to the state and back forgets the scrolling, so the legend is the first line again.
  game.TapKey(Key::F4);
  game.TapKey(Key::F4);
  EXPECT_EQ(Keys(debug())[1], "object");
  game.TapKey(Key::PageDown);
  game.TapKey(Key::PageUp);
  EXPECT_EQ(Keys(debug())[1], "object");
}

// --- The window of a long page --------------------------------------------------------

struct WindowCase {
  const char* name;
  std::size_t room;
  std::vector<int> scrolls;  // one Scroll and one collection each
  std::vector<std::string> keys;
};

// The window cases get their test names from the lambda at the end of the table, so this serves
// the failure messages.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class DebugPageWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(DebugPageWindowTest, ShowsTheLinesThatFitUnderTheHeading) {
  const WindowCase& c = GetParam();
  DebugInfo info;
  // The registration is held in a variable because the page lasts only as long as it does. The
  // page writes ten lines, l0 to l9.
  const platform::DebugRegistration page = info.AddPage("long", [](DebugWriter& out) {
    for (int i = 0; i < 10; ++i) out.Line("l" + std::to_string(i), i);
  });
  // Page 0 is the state, so the first page added is page 1.
  info.SetPage(1);
  info.SetLineRoom(c.room);
  info.Collect();
  for (const int screens : c.scrolls) {
    // Each scroll is followed by a collection, as from one frame to the next, so a position past
    // the end is brought back before the next scroll counts from it.
    info.Scroll(screens);
    info.Collect();
  }
  EXPECT_EQ(Keys(info), c.keys);
}

// With room for 5, a window in the middle shows two lines, so each screen moves by two: two
// screens down start at l4 and leave 10 - 4 - 2 = 4 more. The last window needs no "more" line and
// shows three, so scrolling stops at l7. One screen back from there is l5, however far past the
// end the scroll went. With room for 1, a line is still shown, and the heading and notices go
// beyond the room.
INSTANTIATE_TEST_SUITE_P(
    Windows, DebugPageWindowTest,
    ::testing::Values(
        WindowCase{"FitsWhole", 11, {1}, {"# long", "l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9"}},
        WindowCase{"Top", 5, {}, {"# long", "l0", "l1", "l2", "+7 more, PageDown"}},
        WindowCase{"OneDown", 5, {1}, {"# long", "2 above, PageUp", "l2", "l3", "+6 more, PageDown"}},
        WindowCase{"TwoDownInOne", 5, {2}, {"# long", "4 above, PageUp", "l4", "l5", "+4 more, PageDown"}},
        WindowCase{"PastTheEndStopsAtTheLastFullWindow", 5, {10}, {"# long", "7 above, PageUp", "l7", "l8", "l9"}},
        WindowCase{"BackUpFromPastTheEnd", 5, {10, -1}, {"# long", "5 above, PageUp", "l5", "l6", "+3 more, PageDown"}},
        WindowCase{"AboveTheTopStaysAtTheTop", 5, {-3}, {"# long", "l0", "l1", "l2", "+7 more, PageDown"}},
        WindowCase{"TinyRoomStillShowsALine", 1, {1}, {"# long", "1 above, PageUp", "l1", "+8 more, PageDown"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DebugPagesInfoTest, APageThatEndsWhileShownGivesWayToTheState) {
  DebugInfo info;
  platform::DebugRegistration page = info.AddPage("tree", [](DebugWriter& out) { out.Line("k", "v"); });
  info.NextPage();
  EXPECT_EQ(info.page(), 1);
  // Assigning an empty registration ends the page. The shown page falls back to 0 at once, without
  // a collection, and the count drops to the state alone.
  page = {};
  EXPECT_EQ(info.page(), 0);
  EXPECT_EQ(info.pageCount(), 1);
  EXPECT_EQ(info.pageHint(), "F4 page 1/1: state");
}

}  // namespace
