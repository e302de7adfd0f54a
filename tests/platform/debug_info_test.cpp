// The debug overlay's seam on the headless backend: the toggle key, providers
// polled only while shown, their lines under their names, marks, values
// formatted without allocating, and registrations that end with their owner.

#include "platform/debug_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/headless/headless_game.h"

namespace {

using platform::DebugMark;
using platform::DebugWriter;
using platform::Key;
using platform::headless::HeadlessGame;

// A component that reports its state the way game code does: registered in
// Awake, gone with its object.
struct Reporter : platform::Component {
  // polls counts calls of the provider and turns counts Updates, so a test can tell a frame that
  // ran from a frame that was shown.
  int polls = 0;
  int turns = 0;
  bool isTurning = false;
  // The provider captures this, so its registration is a member: it ends with the component, and
  // the overlay is not left calling into a destroyed object.
  platform::DebugRegistration lines;
  void Awake() override {
    lines = engine().debug().Register("play", [this](DebugWriter& out) {
      ++polls;
      out.Line("isTurning", isTurning);
      out.Line("turns", turns);
      // The height is read at each poll, so the line stays at 78% of the screen if its size
      // changes.
      out.HorizontalLine(0.78f * static_cast<float>(engine().screen().height), "top band");
      out.Point(platform::Vec2{100.0f, 200.0f}, "tile 0");
    });
  }
  void Update() override { ++turns; }
};

class DebugInfoTest : public ::testing::Test {
 protected:
  // The object is active, so Awake runs inside AddComponent and the provider is registered before
  // the first frame.
  void SetUp() override { reporter = game.engine().CreateObject("Reporter")->AddComponent<Reporter>(); }
  platform::DebugInfo& debug() { return game.engine().debug(); }

  HeadlessGame game;
  // Owned by the engine. It dangles once its object has been destroyed and the frame has ended.
  Reporter* reporter = nullptr;
};

TEST_F(DebugInfoTest, HiddenUntilTheKeyAndNothingIsPolledWhileHidden) {
  game.RunFrames(5);
  EXPECT_FALSE(debug().shown());
  EXPECT_EQ(reporter->polls, 0);
  EXPECT_TRUE(debug().lines().empty());

  game.TapKey(Key::F3);  // two frames: the key goes down in the first
  EXPECT_TRUE(debug().shown());
  // The toggle acts in the frame the key goes down, so both frames of the tap poll: 2, and three
  // more frames make 5.
  EXPECT_EQ(reporter->polls, 2);
  game.RunFrames(3);
  EXPECT_EQ(reporter->polls, 5);  // once a frame, not more

  game.TapKey(Key::F3);
  EXPECT_FALSE(debug().shown());
  // Hiding empties the lines and marks as well as stopping the polls, so nothing stale can be
  // drawn.
  EXPECT_TRUE(debug().lines().empty());
  EXPECT_TRUE(debug().marks().empty());
  const int pollsWhenHidden = reporter->polls;
  game.RunFrames(10);
  EXPECT_EQ(reporter->polls, pollsWhenHidden);
}

TEST_F(DebugInfoTest, TheBackKeyDoesNotToggle) {
  game.TapKey(Key::Escape);
  EXPECT_FALSE(debug().shown());
}

TEST_F(DebugInfoTest, ProvidersLinesFollowTheEngineLinesUnderTheirNames) {
  reporter->isTurning = true;
  game.TapKey(Key::F3);
  const auto lines = debug().lines();
  std::vector<std::string> written;
  // Headings get a "# " prefix here so that one list of strings checks both the order and which
  // lines are headings.
  for (const platform::DebugLine& line : lines) written.push_back((line.heading ? "# " : "") + line.key);
  EXPECT_EQ(written, (std::vector<std::string>{"# engine", "scene", "objects", "# play", "isTurning", "turns"}));
  EXPECT_EQ(debug().Value("play", "isTurning"), "true");
  // The text equals the counter as it stands after the frame, so providers are polled after the
  // components' Updates. Polling earlier would show a value one behind.
  EXPECT_EQ(debug().Value("play", "turns"), std::to_string(reporter->turns));
  // The Reporter's object is the only one in the game.
  EXPECT_EQ(debug().Value("engine", "objects"), "1");
  EXPECT_EQ(debug().Value("engine", "scene"), "-1");          // no scene loaded
  EXPECT_EQ(debug().Value("engine", "turns"), std::nullopt);  // keys belong to their provider
}

TEST_F(DebugInfoTest, MarksAreWrittenAfreshEachFrameInScreenPixels) {
  game.TapKey(Key::F3);
  game.RunFrames(3);
  const auto marks = debug().marks();
  // Five frames have been shown by now, two from the tap and three more. At two marks a frame, a
  // list that was not emptied would hold ten.
  ASSERT_EQ(marks.size(), 2u);  // not piling up frame after frame
  EXPECT_EQ(marks[0].shape, DebugMark::Shape::HorizontalLine);
  EXPECT_FLOAT_EQ(marks[0].area.min.y, 0.78f * static_cast<float>(game.engine().screen().height));
  EXPECT_EQ(marks[0].label, "top band");
  EXPECT_EQ(marks[1].shape, DebugMark::Shape::Point);
  EXPECT_EQ(marks[1].area.min, (platform::Vec2{100.0f, 200.0f}));
}

TEST_F(DebugInfoTest, SteadyFramesReuseTheBuffers) {
  game.TapKey(Key::F3);
  // The addresses are taken once the overlay has filled its buffers. Finding them unchanged after
  // 20 more frames shows that the lists and the label were rewritten in place.
  const platform::DebugLine* lines = debug().lines().data();
  const DebugMark* marks = debug().marks().data();
  const char* label = debug().marks()[0].label.data();
  game.RunFrames(20);
  EXPECT_EQ(debug().lines().data(), lines);
  EXPECT_EQ(debug().marks().data(), marks);
  EXPECT_EQ(debug().marks()[0].label.data(), label);
}

TEST_F(DebugInfoTest, AProviderEndsWithItsOwner) {
  game.TapKey(Key::F3);
  game.engine().Destroy(reporter->gameObject());
  // The first frame still has the object and destroys it at its end; the second is written without
  // it, so its key is gone and the object count is 0.
  game.RunFrames(2);
  EXPECT_EQ(debug().Value("play", "turns"), std::nullopt);
  EXPECT_EQ(debug().Value("engine", "objects"), "0");
}

TEST_F(DebugInfoTest, AssigningARegistrationReplacesTheOldProvider) {
  int oldPolls = 0;
  platform::DebugRegistration registration = debug().Register("a", [&](DebugWriter&) { ++oldPolls; });
  // The assignment has to end provider "a" before the overlay is first shown. Were "a" still
  // registered, the tap's frames would raise oldPolls.
  registration = debug().Register("b", [](DebugWriter& out) { out.Line("k", "v"); });
  game.TapKey(Key::F3);
  EXPECT_EQ(oldPolls, 0);
  EXPECT_EQ(debug().Value("b", "k"), "v");
}

// --- Formatting ---------------------------------------------------------------

struct FormatCase {
  const char* name;
  void (*write)(DebugWriter&);
  const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class DebugValueFormat : public ::testing::TestWithParam<FormatCase> {};

// placeholder
TEST_P(DebugValueFormat, WritesTheValueAsText) {
  HeadlessGame game;
  const FormatCase& c = GetParam();
  // Declared after the game, so it is destroyed first and ends while the engine still exists. The
  // names "t" and "k" must match those in the lookup and in the cases.
  platform::DebugRegistration registration =
      game.engine().debug().Register("t", [&](DebugWriter& out) { c.write(out); });
  game.TapKey(Key::F3);
  EXPECT_EQ(game.engine().debug().Value("t", "k"), c.expected);
}

// Fractions get two decimals unless a count is given: 2/3 becomes 0.67, and 39.96 with one decimal
// rounds up to 40.0. The largest 64-bit value would come out negative if it passed through a
// signed type. A number too large to format gives "?" in place of cut-off digits.
INSTANTIATE_TEST_SUITE_P(
    Values, DebugValueFormat,
    ::testing::Values(FormatCase{"True", [](DebugWriter& o) { o.Line("k", true); }, "true"},
                      FormatCase{"False", [](DebugWriter& o) { o.Line("k", false); }, "false"},
                      FormatCase{"Literal", [](DebugWriter& o) { o.Line("k", "text"); }, "text"},
                      FormatCase{"String", [](DebugWriter& o) { o.Line("k", std::string("made")); }, "made"},
                      FormatCase{"Negative", [](DebugWriter& o) { o.Line("k", -42); }, "-42"},
                      FormatCase{"LargestSize",
                                 [](DebugWriter& o) { o.Line("k", std::numeric_limits<std::uint64_t>::max()); },
                                 "18446744073709551615"},
                      FormatCase{"TwoDecimals", [](DebugWriter& o) { o.Line("k", 2.0 / 3.0); }, "0.67"},
                      FormatCase{"Rounded", [](DebugWriter& o) { o.Line("k", 39.96f, 1); }, "40.0"},
                      FormatCase{"TooLarge", [](DebugWriter& o) { o.Line("k", 1e300); }, "?"}),
    [](const ::testing::TestParamInfo<FormatCase>& param) { return std::string(param.param.name); });

}  // namespace
