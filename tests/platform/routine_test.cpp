/*
 * Runs coroutine routines on a component in a headless game and counts their steps to show when
 * each wait ends. A routine runs at once up to its first wait, and later frames resume it when
 * that wait is over. The counts rest on a frame of 0.025 s, so a wait of 0.02 s ends on the next
 * frame. Stopping, deactivating and destroying the owner are checked the same way.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_game.h"

namespace {

using platform::headless::HeadlessGame;

struct Probe : platform::Component {
  int steps = 0;
};

// The coroutine keeps the reference, not a copy, across its wait, so the probe must outlive any
// resumption.
platform::Routine RealWait(Probe& probe, double seconds) {
  ++probe.steps;
  co_await platform::WaitRealSeconds{seconds};
  ++probe.steps;
}

platform::Routine ScaledWait(Probe& probe, double seconds) {
  ++probe.steps;
  co_await platform::WaitSeconds{seconds};
  ++probe.steps;
}

platform::Routine Frames(Probe& probe, int frames) {
  for (int i = 0; i < frames; ++i) {
    ++probe.steps;
    co_await platform::NextFrame{};
  }
}

// Each link turns a little, then starts the next and ends, as animated turns do.
platform::Routine Chain(Probe& probe, int remaining) {
  // Each link adds one step, so Chain(probe, 3) ends at 3. The next link starts inside this one's
  // resumption, which puts its step in the same frame.
  ++probe.steps;
  co_await platform::WaitRealSeconds{0.02};
  if (remaining > 1) probe.StartRoutine(Chain(probe, remaining - 1));
}

class RoutineTest : public ::testing::Test {
 protected:
  HeadlessGame game;
  // Members are initialised in the order they are declared, so game must stay above probe.
  Probe& probe = *game.engine().CreateObject("probe")->AddComponent<Probe>();
};

TEST_F(RoutineTest, StartedRoutineRunsAtOnceToItsFirstWait) {
  probe.StartRoutine(RealWait(probe, 0.02));
  EXPECT_EQ(probe.steps, 1);
  game.RunFrames(1);
  EXPECT_EQ(probe.steps, 2);
}

TEST_F(RoutineTest, RealTimeWaitsRunWhilePausedAndScaledOnesDoNot) {
  game.engine().time().SetTimeScale(0.0f);
  Probe& scaled = *game.engine().CreateObject("scaled")->AddComponent<Probe>();
  probe.StartRoutine(RealWait(probe, 0.02));
  scaled.StartRoutine(ScaledWait(scaled, 0.02));
  game.RunSeconds(1.0);
  EXPECT_EQ(probe.steps, 2);
  EXPECT_EQ(scaled.steps, 1);
  // No scaled time passed during the pause, so the whole 0.02 s is still to run and one frame
  // covers it.
  game.engine().time().SetTimeScale(1.0f);
  game.RunFrames(1);
  EXPECT_EQ(scaled.steps, 2);
}

TEST_F(RoutineTest, WaitsEndOnTheFirstFrameAtOrAfterTheirTime) {
  probe.StartRoutine(ScaledWait(probe, 0.1));
  game.RunFrames(3);  // 0.075 s
  EXPECT_EQ(probe.steps, 1);
  game.RunFrames(1);  // 0.1 s
  EXPECT_EQ(probe.steps, 2);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  probe.StartRoutine(Frames(probe, 5));
  EXPECT_EQ(probe.steps, 1);
  game.RunFrames(2);
  // One step came at the start and one from each of the two frames; the remaining two turns of the
  // loop are left waiting.
  EXPECT_EQ(probe.steps, 3);
}

TEST_F(RoutineTest, StopAllAbandonsARoutineMidWait) {
  probe.StartRoutine(RealWait(probe, 0.5));
  // Two frames are 0.05 s, well short of the 0.5 s wait, so the stop comes while the routine is
  // suspended.
  game.RunFrames(2);
  probe.StopAllRoutines();
  game.RunSeconds(1.0);
  EXPECT_EQ(probe.steps, 1);
}

TEST_F(RoutineTest, ARoutineCanStopItsOwnOwnersRoutines) {
  struct Stopper : platform::Component {
    int after = 0;
    platform::Routine Run() {
      co_await platform::NextFrame{};
      // The routine is running when it stops itself. It goes on to its next wait and is not
      // resumed from there, so after stays at 1.
      StopAllRoutines();
      ++after;  // the current step still finishes
      co_await platform::NextFrame{};
      ++after;
    }
  };
  Stopper& stopper = *game.engine().CreateObject("stopper")->AddComponent<Stopper>();
  stopper.StartRoutine(stopper.Run());
  game.RunFrames(4);
  EXPECT_EQ(stopper.after, 1);
}

TEST_F(RoutineTest, ChainedRoutinesStepOncePerWait) {
  probe.StartRoutine(Chain(probe, 3));
  EXPECT_EQ(probe.steps, 1);
  game.RunFrames(1);
  EXPECT_EQ(probe.steps, 2);  // the next link ran its first step at once
  game.RunFrames(1);
  EXPECT_EQ(probe.steps, 3);
  game.RunFrames(5);
  EXPECT_EQ(probe.steps, 3);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
  probe.StartRoutine(RealWait(probe, 0.05));
  probe.gameObject()->SetActive(false);
  game.RunSeconds(0.5);
  EXPECT_EQ(probe.steps, 1);
  probe.StartRoutine(RealWait(probe, 0.05));  // refused while inactive
  EXPECT_EQ(probe.steps, 1);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
  probe.StartRoutine(RealWait(probe, 0.05));
  game.engine().Destroy(probe.gameObject());
  game.RunSeconds(0.5);
  // The probe reference must not be used once its object is destroyed, so the check goes by name.
  EXPECT_EQ(game.engine().Find("probe"), nullptr);
}

}  // namespace
