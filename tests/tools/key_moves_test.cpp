// The kill test types move codes as keys: each code must come out as a key
// move that turns exactly that layer on every size, the view it assumes must
// be the one the game starts with, and the scripts it writes must read back.

#include "tools/lib/key_moves.h"

#include <gtest/gtest.h>

#include "platform/input_script.h"
#include "play/key_turns.h"
#include "tests/play/play_fixture.h"
#include "tools/lib/script_writer.h"

namespace tools {
namespace {

// Checks the key move by a round trip: the code becomes a notation move, TurnsOf turns that back
// into layer turns, and the result must be the layer turn the code itself decodes to.
TEST(KeyMovesTest, EveryLayerTurnOfEverySizeHasTheKeyMoveThatTurnsItAlone) {
  for (int size = 2; size <= 8; ++size) {
    for (int code = 0; code <= game::kHighestMoveCode; ++code) {
      const std::optional<game::LayerTurn> turn = game::DecodeMoveCode(code);
      // Codes that name no layer of this size have no key move to check: code 9 decodes to layer
      // 0, and code 3 is layer 3, which a 2x2x2 lacks.
      if (!turn || turn->layer < 1 || turn->layer > size) continue;
      const std::optional<game::NotationMove> move = KeyMoveFor(code, kHomeView, size);
      ASSERT_TRUE(move) << "size " << size << " code " << code;
      const game::NotationTurns turns = game::TurnsOf(*move, kHomeView, size);
      // A move that takes more than one layer along would give a higher count, even if its first
      // turn were the right one.
      ASSERT_EQ(turns.count, 1u) << game::NotationName(*move);
      EXPECT_EQ(turns.turns[0], *turn) << "size " << size << " code " << code << ": " << game::NotationName(*move);
    }
  }
}

TEST(KeyMovesTest, ALayerPastTheCubeHasNoKeyMove) {
  EXPECT_FALSE(KeyMoveFor(3, kHomeView, 2));  // X layer 3 on a 2x2x2
  EXPECT_FALSE(KeyMoveFor(game::kHighestMoveCode + 1, kHomeView, 3));
}

// Adding or taking 9 reverses a code's direction: 46 becomes 37, 19 becomes 28 and 1 becomes 10,
// listed from the last move to the first.
TEST(KeyMovesTest, UndoingCodesInvertTheHistoryLastFirst) {
  EXPECT_EQ(UndoingCodes({1, 19, 46}), (std::vector<int>{37, 28, 10}));
  EXPECT_EQ(UndoingCodes({}), std::vector<int>{});
  // One code that is no move refuses the whole list, whereas an empty history above gives an empty
  // list.
  EXPECT_FALSE(UndoingCodes({1, 99}));
}

class HomeViewTest : public game::testing::PlayTest {};

// KeyMoveFor picks keys for the view it is given, so if a new game started with another view than
// kHomeView, the typed keys would turn other layers.
TEST_F(HomeViewTest, IsTheViewOfANewGame) {
  StartStillStage(2, 2, 20);
  RunFrames(1);
  const game::ViewAxes seen = screen.keys->CurrentView();
  EXPECT_EQ(seen.right, kHomeView.right);
  EXPECT_EQ(seen.up, kHomeView.up);
  EXPECT_EQ(seen.toward, kHomeView.toward);
}

// Wait writes no event of its own but moves the clock, so the first click lands at 1.0. The click
// gives two events, the typed move six, the drag in 2 steps four and the wheel one, 13 in all.
TEST(ScriptWriterTest, WritesATimedScriptThatReadsBack) {
  ScriptWriter script;
  script.Wait(1.0);
  script.Click({10.0f, 20.0f});
  script.Type(game::NotationMove{game::NotationLetter::S, true, false, 3});
  script.Drag({0.0f, 0.0f}, {40.0f, 0.0f}, 2);
  script.Wheel(-2);
  std::string error;
  const auto events = platform::ParseInputScript(script.text(), error);
  ASSERT_TRUE(events) << error;
  using Kind = platform::ScriptEvent::Kind;
  const std::vector<Kind> kinds{Kind::MouseDown, Kind::MouseUp, Kind::KeyDown, Kind::KeyUp,     Kind::KeyDown,
                                Kind::KeyDown,   Kind::KeyUp,   Kind::KeyUp,   Kind::MouseDown, Kind::MouseMove,
                                Kind::MouseMove, Kind::MouseUp, Kind::Wheel};
  ASSERT_EQ(events->size(), kinds.size()) << script.text();
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ((*events)[i].kind, kinds[i]) << i;
  EXPECT_DOUBLE_EQ((*events)[0].time, 1.0);
  EXPECT_EQ((*events)[2].key, platform::Key::Digit3);
  EXPECT_EQ((*events)[4].key, platform::Key::Shift);
  EXPECT_EQ((*events)[5].key, platform::Key::W);  // the S slice's key
  // The first of the 2 drag steps stops halfway between x 0 and x 40.
  EXPECT_EQ((*events)[9].position, (platform::Vec2{20.0f, 0.0f}));
  EXPECT_EQ((*events)[12].wheelSteps, -2);
  // After the last event the clock stands one step further, so whatever is written next gets a
  // later time.
  EXPECT_DOUBLE_EQ(script.now(), (*events)[12].time + ScriptWriter::kStepSeconds);
}

}  // namespace
}  // namespace tools
