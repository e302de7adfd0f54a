// Fixed logic steps under a free-running display: 60, 120 and 144 Hz frames
// all come out as 40 steps a second, with the picture's place between steps.

#include "platform/sdl/step_clock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using platform::sdl::StepClock;

constexpr double kStep = 1.0 / 40.0;

struct Display {
  std::string name;
  double hertz;
};

// PrintToStringParamName builds the test's name from this output, so display names must be unique
// and hold just letters, digits and underscores.
void PrintTo(const Display& display, std::ostream* out) { *out << display.name; }

class StepClockDisplays : public testing::TestWithParam<Display> {};

TEST_P(StepClockDisplays, GiveFortyStepsASecondAndABlendThatRisesBetweenThem) {
  StepClock clock;
  const double frame = 1.0 / GetParam().hertz;
  int steps = 0;
  float lastBlend = 0.0f;
  // Ten seconds of frames make 400 steps. The longest frame, at 60 Hz, is two thirds of a step, so
  // no frame can owe two. The total may miss by one because rounding in the summed frame times can
  // push the last step past the final frame.
  for (int i = 0; i < static_cast<int>(GetParam().hertz) * 10; ++i) {
    const int due = clock.Advance(frame, kStep);
    EXPECT_LE(due, 1) << "frame " << i;
    if (due == 0) {
      EXPECT_GT(clock.blend(), lastBlend) << "frame " << i;
    }
    EXPECT_GE(clock.blend(), 0.0f);
    EXPECT_LT(clock.blend(), 1.0f);
    lastBlend = clock.blend();
    steps += due;
  }
  EXPECT_NEAR(steps, 400, 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, StepClockDisplays,
                         testing::Values(Display{"hz60", 60.0}, Display{"hz120", 120.0}, Display{"hz144", 144.0}),
                         testing::PrintToStringParamName());

TEST(StepClock, CatchesUpAFewStepsAfterAStallButNotAWholeSecond) {
  StepClock clock;
  EXPECT_EQ(clock.Advance(3.5 * kStep, kStep), 3);
  EXPECT_NEAR(clock.blend(), 0.5f, 1e-4);
  EXPECT_NEAR(clock.secondsToNextStep(), 0.5 * kStep, 1e-9);
  // The half step left over plus a whole second owes 40.5 steps, so the cap decides the result.
  EXPECT_EQ(clock.Advance(1.0, kStep), StepClock::kMostStepsPerFrame);
  EXPECT_LT(clock.blend(), 1.0f);
  // No time passes here, so more than one step would mean the capped frame had kept its backlog.
  EXPECT_LE(clock.Advance(0.0, kStep), 1);
  EXPECT_EQ(clock.Advance(-5.0, kStep), 0);
  clock.Reset();
  EXPECT_EQ(clock.blend(), 0.0f);
  EXPECT_EQ(clock.Advance(0.5 * kStep, kStep), 0);
}

}  // namespace
