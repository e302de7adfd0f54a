/*
 * Checks that a classic time converts to milliseconds without overflowing 32 bits.
 */
#include "data/best_time.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(MillisecondsTest, CountsTicksAsHundredthsAndHoldsAnHourLongTime) {
  // 60000 + 5000 + 50 * 10 = 65500.
  EXPECT_EQ(Milliseconds(ClassicTime{0, 1, 5, 50}), 65500);
  EXPECT_EQ(Milliseconds(ClassicTime{99999, 0, 0, 0}), std::int64_t{99999} * 3600000);
}

}  // namespace
}  // namespace game
