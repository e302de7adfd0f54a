// The overlay's frame figures: averages over half a second, in which a slow
// start-up frame does not linger.

#include "platform/sdl/frame_meter.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameMeter, AveragesOverHalfASecondAndForgetsASlowFirstFrame) {
  platform::sdl::FrameMeter meter;
  meter.Add(0.5, 0.5);  // start-up: shaders compile
  EXPECT_DOUBLE_EQ(meter.framesPerSecond(), 2.0);
  EXPECT_DOUBLE_EQ(meter.busyMilliseconds(), 500.0);
  for (int i = 0; i < 20; ++i) meter.Add(0.025, 0.004);
  EXPECT_NEAR(meter.framesPerSecond(), 40.0, 1e-9);
  EXPECT_NEAR(meter.busyMilliseconds(), 4.0, 1e-9);
  // Within a window the figures hold still; a whole window later they follow.
  for (int i = 0; i < 10; ++i) meter.Add(0.05, 0.01);
  EXPECT_NEAR(meter.framesPerSecond(), 40.0, 1e-9);
  for (int i = 0; i < 10; ++i) meter.Add(0.05, 0.01);
  EXPECT_NEAR(meter.framesPerSecond(), 20.0, 1e-9);
  EXPECT_NEAR(meter.busyMilliseconds(), 10.0, 1e-9);
}

}  // namespace
