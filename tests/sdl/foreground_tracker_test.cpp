/*
 * Feeds sequences of window changes to a tracker and checks each answer: true on entering the
 * background, false on coming back, no value when neither happens. A table pairs changes and
 * answers by index, so their order matters.
 */
#include "platform/sdl/foreground_tracker.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::sdl::ForegroundTracker;
using platform::sdl::WindowChange;

TEST(ForegroundTrackerTest, TellsEachTripToTheBackgroundAndBackOnce) {
  using C = WindowChange;
  const std::optional<bool> none;
  const struct {
    const char* name;
    std::vector<WindowChange> changes;
    std::vector<std::optional<bool>> told;
  } cases[] = {
      {"minimised and restored", {C::Minimised, C::Restored}, {true, false}},
      {"hidden and shown", {C::Hidden, C::Shown}, {true, false}},
      {"brought back by focus alone", {C::Minimised, C::FocusGained}, {true, false}},
      // Restoring also sends shown and focus: the game hears of the return once.
      {"one return, three events",
       {C::Minimised, C::Hidden, C::Restored, C::Shown, C::FocusGained},
       {true, none, false, none, none}},
      {"focus moving to another window", {C::FocusLost, C::FocusGained}, {none, none}},
      {"shown at start", {C::Shown, C::FocusGained}, {none, none}},
  };
  for (const auto& c : cases) {
    // The tracker carries state from one change to the next, so each case needs a fresh one;
    // "shown at start" also relies on it beginning in the foreground.
    ForegroundTracker tracker;
    ASSERT_EQ(c.changes.size(), c.told.size()) << c.name;
    for (std::size_t i = 0; i < c.changes.size(); ++i) {
      EXPECT_EQ(tracker.Apply(c.changes[i]), c.told[i]) << c.name << ", change " << i;
    }
    // Each row must therefore end with a return to the foreground.
    EXPECT_FALSE(tracker.inBackground()) << c.name;
  }
}

}  // namespace
