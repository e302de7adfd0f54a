/*
 * Turns short text scripts into timed input events and checks the stages they pass through.
 * ParseInputScript gives the events sorted by time, or an empty result with the reason in the
 * error string. ScriptPlayer hands out the events due at a given time, and ApplyScriptEvent feeds
 * each one to a headless game before its next frame. The parser tests look at the events alone,
 * while the last test runs the whole path against a button, a key and the screen size.
 */
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_game.h"

namespace {

using platform::ScriptEvent;

TEST(InputScriptTest, ParsesEveryEventKindAndSkipsCommentsAndBlankLines) {
  std::string error;
  // Seven lines leave five events: the comment and the empty line give none, and neither the
  // carriage return nor the leading spaces may spoil a line.
  const auto events = platform::ParseInputScript(
      "# a swipe and the back key\n"
      "\n"
      "0.5 down 0 360 640\r\n"
      "  0.55 move 0 420.5 640\n"
      "0.6 up 0 420 640\n"
      "1 keydown Escape\n"
      "1.05 keyup F12\n",
      error);
  // This has to stop the test on failure, since the lines below dereference the result and index
  // into it.
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 5u);
  EXPECT_EQ((*events)[0].kind, ScriptEvent::Kind::Down);
  EXPECT_EQ((*events)[1].position, (platform::Vec2{420.5f, 640.0f}));
  EXPECT_EQ((*events)[2].kind, ScriptEvent::Kind::Up);
  EXPECT_EQ((*events)[3].key, platform::Key::Escape);
  EXPECT_EQ((*events)[4].kind, ScriptEvent::Kind::KeyUp);
  EXPECT_EQ((*events)[4].key, platform::Key::F12);
}

TEST(InputScriptTest, ParsesMouseButtonsMovesAndWheelSteps) {
  std::string error;
  const auto events = platform::ParseInputScript(
      "1 mousedown left 95 370\n"
      "1.1 mousemove 190.5 370\n"
      "1.2 mouseup right 280 -4\n"
      "2 wheel -3\n"
      "2.1 wheel 20\n"
      "3 resize 1280 720\n",
      error);
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 6u);
  EXPECT_EQ((*events)[0].kind, ScriptEvent::Kind::MouseDown);
  EXPECT_EQ((*events)[0].button, platform::MouseButton::Left);
  EXPECT_EQ((*events)[0].position, (platform::Vec2{95.0f, 370.0f}));
  EXPECT_EQ((*events)[1].kind, ScriptEvent::Kind::MouseMove);
  EXPECT_EQ((*events)[1].position, (platform::Vec2{190.5f, 370.0f}));
  EXPECT_EQ((*events)[2].kind, ScriptEvent::Kind::MouseUp);
  EXPECT_EQ((*events)[2].button, platform::MouseButton::Right);
  EXPECT_EQ((*events)[2].position, (platform::Vec2{280.0f, -4.0f}));  // outside the window, as a real drag can be
  EXPECT_EQ((*events)[3].kind, ScriptEvent::Kind::Wheel);
  EXPECT_EQ((*events)[3].wheelSteps, -3);
  // A count of 20 is still taken; the table of malformed lines refuses 21, -21 and 0.
  EXPECT_EQ((*events)[4].wheelSteps, 20);
  EXPECT_EQ((*events)[5].kind, ScriptEvent::Kind::Resize);
  EXPECT_EQ((*events)[5].width, 1280);
  EXPECT_EQ((*events)[5].height, 720);
}

TEST(InputScriptTest, OrdersByTimeAndKeepsFileOrderForEqualTimes) {
  std::string error;
  // The lines are out of time order and two share time 1. Down must stay ahead of move because the
  // text has it first, which an unstable sort would not promise.
  const auto events = platform::ParseInputScript("2 up 1 0 0\n1 down 1 0 0\n1 move 1 5 5\n", error);
  ASSERT_TRUE(events) << error;
  EXPECT_EQ((*events)[0].kind, ScriptEvent::Kind::Down);
  EXPECT_EQ((*events)[1].kind, ScriptEvent::Kind::Move);
  EXPECT_EQ((*events)[2].kind, ScriptEvent::Kind::Up);
}

TEST(InputScriptTest, RejectsMalformedLinesNamingTheLine) {
  // Each expected text is only the start of the error. Line numbers count from 1 and include
  // comments and blank lines. Fields are read from left to right: "1 mousemove 0 1 1" takes 0 and
  // 1 as the position and trips over the last 1, and "1 wheel 1.5" reads 1 and is left with ".5".
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"soon down 0 1 1", "line 1: expected a time"},
      {"-1 down 0 1 1", "line 1: expected a time"},
      {"nan down 0 1 1", "line 1: expected a time"},
      {"1", "line 1: expected an event"},
      {"# ok\n1 tap 0 1 1", "line 2: unknown event \"tap\""},
      {"1 down 0 1", "line 1: expected a finger"},
      {"1 down 10 1 1", "line 1: expected a finger"},
      {"1 down -1 1 1", "line 1: expected a finger"},
      {"1 move 0 inf 1", "line 1: expected a finger"},
      {"1 keydown Esc", "line 1: unknown key \"Esc\""},
      {"1 keyup", "line 1: unknown key \"\""},
      {"1 up 0 1 1 extra", "line 1: unexpected \"extra\""},
      {"1 mousedown middle 1 1", "line 1: unknown button \"middle\""},
      {"1 mousedown 1 1", "line 1: unknown button \"1\""},
      {"1 mouseup left 1", "line 1: expected a position"},
      {"1 mouseup left 1 nan", "line 1: expected a position"},
      {"\n1 mousemove 1", "line 2: expected a position"},
      {"1 mousemove 0 1 1", "line 1: unexpected \"1\""},
      {"1 mousemove left 1 1", "line 1: expected a position"},
      {"1 wheel", "line 1: expected wheel steps"},
      {"1 wheel 0", "line 1: expected wheel steps"},
      {"1 wheel 21", "line 1: expected wheel steps"},
      {"1 wheel -21", "line 1: expected wheel steps"},
      {"1 wheel up", "line 1: expected wheel steps"},
      {"1 wheel 1.5", "line 1: unexpected \".5\""},
      {"1 wheel 99999999999999999999", "line 1: expected wheel steps"},
      {"1 resize 1280", "line 1: expected a width and a height"},
      {"1 resize 63 720", "line 1: expected a width and a height"},
      {"1 resize 1280 8193", "line 1: expected a width and a height"},
      {"1 resize wide 720", "line 1: expected a width and a height"},
      {"1 resize 1280 720 2", "line 1: unexpected \"2\""},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, so that a message from the case before cannot satisfy the
    // check.
    std::string error;
    EXPECT_FALSE(platform::ParseInputScript(c.text, error)) << c.text;
    EXPECT_TRUE(error.starts_with(c.expected)) << c.text << " gave: " << error;
  }
}

TEST(InputScriptTest, PlayerHandsOutEachEventOnceWhenDue) {
  std::string error;
  platform::ScriptPlayer player(*platform::ParseInputScript("0 down 0 1 1\n0.1 move 0 2 2\n0.1 up 0 2 2\n", error));
  EXPECT_EQ(player.TakeDue(0.0).size(), 1u);
  EXPECT_TRUE(player.TakeDue(0.05).empty());
  // An event is due once its time equals the time asked for, and both events at 0.1 come out in
  // one call.
  EXPECT_EQ(player.TakeDue(0.1).size(), 2u);
  EXPECT_TRUE(player.TakeDue(5.0).empty());
  EXPECT_TRUE(player.finished());
}

// A scripted tap on a button clicks it, a scripted key reaches the game's key input and a resize its screen.
TEST(InputScriptTest, ScriptedEventsDriveTheHeadlessGame) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  platform::GameObject* canvas = engine.CreateObject("Canvas");
  canvas->AddComponent<platform::RectTransform>();
  canvas->AddComponent<platform::Canvas>();
  platform::GameObject* object = engine.CreateObject("Button", canvas);
  auto* rect = object->AddComponent<platform::RectTransform>();
  // With both anchors at zero the offset of 100 on each axis is measured from a corner of the
  // canvas, which puts the button under the scripted presses at 100 100.
  rect->anchorMin = rect->anchorMax = platform::Vec2{0.0f};
  rect->anchoredPosition = platform::Vec2{100.0f};
  object->AddComponent<platform::Image>();
  int clicks = 0;
  object->AddComponent<platform::Button>()->AddOnClick([&clicks] { ++clicks; });

  // Plays a script over the next half second.
  const auto play = [&](const char* text, const auto& perFrame) {
    std::string error;
    platform::ScriptPlayer player(*platform::ParseInputScript(text, error));
    for (int frame = 0; frame < 20; ++frame) {
      // The engine's clock runs on from one script to the next, so each script needs later times
      // than the last: 0.1 to 0.3, then 0.6 to 0.7, then 1.3. With times already past, a press and
      // its release would both fall due on the first frame.
      for (const ScriptEvent& event : player.TakeDue(engine.time().realtimeSinceStartup())) {
        platform::ApplyScriptEvent(event, game);
      }
      game.RunFrames(1);
      perFrame();
    }
  };
  // Gathered over all the frames, since asking once at the end could miss a press reported for a
  // single frame.
  bool sawEscape = false;
  play("0.1 down 0 100 100\n0.2 up 0 100 100\n0.3 keydown Escape\n",
       [&] { sawEscape = sawEscape || engine.input().GetKeyDown(platform::Key::Escape); });
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(sawEscape);

  // The headless backend turns the mouse into fingers as the window does: a left click clicks.
  play("0.6 mousedown left 100 100\n0.7 mouseup left 100 100\n", [] {});
  // The count carries on from the first script, so two means the mouse pair added exactly one
  // click.
  EXPECT_EQ(clicks, 2);

  play("1.3 resize 1280 720\n", [] {});
  EXPECT_EQ(engine.screen().width, 1280);
  EXPECT_EQ(engine.screen().height, 720);
}

}  // namespace
