// The opponent's turns as a flood of well-formed moves brings them: spaced,
// bounded, and the flood said once.

#include "native/opponent_turn_pacer.h"

#include <gtest/gtest.h>

#include "platform/recording_log.h"

namespace game::testing {
namespace {

TEST(OpponentTurnPacerTest, AFloodWaitsNoLongerThanTheBoundAndIsSaidOnce) {
  platform::RecordingLog log;
  OpponentTurnPacer pacer(log);
  int admitted = 0;
  double lastDelay = 0.0;
  for (int move = 0; move < 400000; ++move) {
    const double delay = pacer.Admit(1.0, true);
    if (delay >= 0.0) {
      ++admitted;
      lastDelay = delay;
    }
  }
  EXPECT_EQ(admitted, OpponentTurnPacer::kMaxWaiting);
  EXPECT_NEAR(lastDelay, (OpponentTurnPacer::kMaxWaiting - 1) * OpponentTurnPacer::kTurnSeconds, 1e-9);
  ASSERT_EQ(log.lines().size(), 1U);
  // The win is never dropped, and waits its turn behind the moves.
  EXPECT_NEAR(pacer.Admit(1.0, false), OpponentTurnPacer::kMaxWaiting * OpponentTurnPacer::kTurnSeconds, 1e-9);
  // Once the miniature caught up, turns go straight through, and a later flood is said again.
  EXPECT_EQ(pacer.Admit(100.0, true), 0.0);
  EXPECT_NEAR(pacer.Admit(100.0, true), OpponentTurnPacer::kTurnSeconds, 1e-9);
  for (int move = 0; move < 1000; ++move) pacer.Admit(100.0, true);
  EXPECT_EQ(log.lines().size(), 2U);
}

}  // namespace
}  // namespace game::testing
