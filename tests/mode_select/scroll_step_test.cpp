// The stage list's motion frame by frame: shifts by whole rows, the spring
// back at both ends, the highest row, a flick stopped by a new touch and the
// wheel stopped at the ends.

#include "mode_select/scroll_step.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace game {
namespace {

constexpr float kH = 170.0f;

// Six row objects of 170 in a view of 800: 100 rows give a highest first row of 94.
ScrollLimits Limits(bool reverse = false, bool spring = true) {
  ScrollLimits limits;
  limits.rowHeight = kH;
  limits.contentHeight = 6.0f * kH;
  limits.viewHeight = 800.0f;
  limits.maxIndex = 94;
  limits.isReverse = reverse;
  limits.isSpring = spring;
  return limits;
}

struct DragCase {
  std::string name;
  bool reverse;
  float drag;  // rows, in the direction that shows later stages
  int index;
  float offset;  // rows, as the content's position
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

class ScrollDragTest : public ::testing::TestWithParam<DragCase> {};

// While the finger is down, the list shifts back by whole rows and the picture does not jump:
// index times h plus the offset is the distance dragged.
TEST_P(ScrollDragTest, ShiftsByWholeRows) {
  const DragCase& c = GetParam();
  const ScrollLimits limits = Limits(c.reverse);
  ScrollMotion motion;
  motion.isDrag = true;
  const float sign = c.reverse ? -1.0f : 1.0f;
  motion.offset = sign * c.drag * kH;
  StepScroll(limits, PointerEdge::None, motion);
  EXPECT_EQ(motion.index, c.index);
  EXPECT_FLOAT_EQ(motion.offset, sign * c.offset * kH);
  EXPECT_FLOAT_EQ(static_cast<float>(motion.index) * kH + sign * motion.offset, c.drag * kH);
}

const DragCase kDrags[] = {
    {"TwoAndAHalfRows", false, 2.5f, 2, 0.5f}, {"TwoAndAHalfRowsReversed", true, 2.5f, 2, 0.5f},
    {"LessThanARow", false, 0.75f, 0, 0.75f},  {"ExactlyOneRowStays", false, 1.0f, 0, 1.0f},
    {"ThirtyRows", false, 30.25f, 30, 0.25f},
};
INSTANTIATE_TEST_SUITE_P(Drags, ScrollDragTest, ::testing::ValuesIn(kDrags), ::testing::PrintToStringParamName());

// Back from a later row: dragging the other way gives earlier rows again.
TEST(ScrollStepTest, DraggingBackGivesEarlierRows) {
  ScrollMotion motion;
  motion.isDrag = true;
  motion.index = 5;
  motion.offset = -1.5f * kH;
  StepScroll(Limits(), PointerEdge::None, motion);
  EXPECT_EQ(motion.index, 3);
  EXPECT_FLOAT_EQ(motion.offset, 0.5f * kH);
}

TEST(ScrollStepTest, PulledPastTheStartSpringsBackAtFiftyAFrameAndStopsExactlyAtZero) {
  const ScrollLimits limits = Limits();
  ScrollMotion motion;
  motion.isDrag = true;
  motion.offset = -120.0f;
  StepScroll(limits, PointerEdge::Up, motion);
  EXPECT_TRUE(motion.isSpringBackZero);
  EXPECT_FLOAT_EQ(motion.delta, 50.0f);
  EXPECT_FLOAT_EQ(motion.offset, -120.0f);
  StepScroll(limits, PointerEdge::None, motion);
  EXPECT_FLOAT_EQ(motion.offset, -70.0f);
  StepScroll(limits, PointerEdge::None, motion);
  EXPECT_FLOAT_EQ(motion.offset, -20.0f);
  StepScroll(limits, PointerEdge::None, motion);
  EXPECT_EQ(motion.offset, 0.0f);
  EXPECT_EQ(motion.delta, 0.0f);
  EXPECT_FALSE(motion.isSpringBackZero);
  StepScroll(limits, PointerEdge::None, motion);
  EXPECT_EQ(motion.offset, 0.0f);
}

TEST(ScrollStepTest, WithoutTheSpringAPullPastTheStartIsClampedInTheSameFrame) {
  ScrollMotion motion;
  motion.isDrag = true;
  motion.offset = -120.0f;
  StepScroll(Limits(false, false), PointerEdge::None, motion);
  EXPECT_EQ(motion.offset, 0.0f);
  EXPECT_FALSE(motion.isSpringBackZero);
}

TEST(ScrollStepTest, TheIndexNeverPassesItsMaximumAndTheFarEndSpringsBackToItsBound) {
  const ScrollLimits limits = Limits();
  ScrollMotion motion;
  motion.isDrag = true;
  motion.offset = 200.0f * kH;
  StepScroll(limits, PointerEdge::None, motion);
  EXPECT_EQ(motion.index, limits.maxIndex);
  EXPECT_GT(motion.offset, FarBound(limits));
  EXPECT_TRUE(motion.isSpringBackMax);
  StepScroll(limits, PointerEdge::Up, motion);
  for (int frame = 0; frame < 20000 && motion.isSpringBackMax; ++frame) {
    StepScroll(limits, PointerEdge::None, motion);
    ASSERT_LE(motion.index, limits.maxIndex);
  }
  EXPECT_EQ(motion.index, limits.maxIndex);
  EXPECT_EQ(motion.offset, FarBound(limits));
  EXPECT_EQ(motion.delta, 0.0f);
}

TEST(ScrollStepTest, AFlickKeepsMovingWithTwoPercentLessEachFrameUntilANewTouchStopsIt) {
  const ScrollLimits limits = Limits();
  ScrollMotion motion;
  motion.isDrag = true;
  motion.delta = 40.0f;
  StepScroll(limits, PointerEdge::Up, motion);
  EXPECT_FLOAT_EQ(motion.offset, 40.0f);
  EXPECT_FLOAT_EQ(motion.delta, 40.0f * kScrollInertia);
  for (int frame = 0; frame < 10; ++frame) StepScroll(limits, PointerEdge::None, motion);
  const float rows = static_cast<float>(motion.index) * kH + motion.offset;
  EXPECT_GT(rows, 350.0f);

  StepScroll(limits, PointerEdge::Down, motion);
  EXPECT_EQ(motion.delta, 0.0f);
  const ScrollMotion stopped = motion;
  for (int frame = 0; frame < 5; ++frame) StepScroll(limits, PointerEdge::None, motion);
  EXPECT_EQ(motion.index, stopped.index);
  EXPECT_EQ(motion.offset, stopped.offset);
}

TEST(ScrollStepTest, ContentNoTallerThanTheViewRestsAtTheStart) {
  ScrollLimits limits = Limits();
  limits.viewHeight = limits.contentHeight;
  limits.maxIndex = 0;
  ScrollMotion motion;
  motion.isDrag = true;
  motion.offset = 60.0f;
  StepScroll(limits, PointerEdge::None, motion);
  EXPECT_EQ(motion.offset, 0.0f);
}

struct WheelCase {
  std::string name;
  bool reverse;
  bool fits;  // content no taller than the view
  int index;
  int steps;
  float along;  // where the list then rests: rows shifted times h plus the offset
};

void PrintTo(const WheelCase& c, std::ostream* out) { *out << c.name; }

class ScrollWheelTest : public ::testing::TestWithParam<WheelCase> {};

// However many steps one frame brings, the list rests at once where it ends,
// so no empty stretch has to spring back into view.
TEST_P(ScrollWheelTest, StopsAtTheEnds) {
  const WheelCase& c = GetParam();
  ScrollLimits limits = Limits(c.reverse);
  if (c.fits) {
    limits.viewHeight = limits.contentHeight;
    limits.maxIndex = 0;
  }
  const float sign = c.reverse ? -1.0f : 1.0f;
  ScrollMotion motion;
  motion.index = c.index;
  StepWheel(limits, c.steps, motion);
  for (int frame = 0; frame < 3; ++frame) {
    StepScroll(limits, PointerEdge::None, motion);
    EXPECT_FLOAT_EQ(static_cast<float>(motion.index) * kH + sign * motion.offset, c.along) << "frame " << frame;
    EXPECT_FALSE(motion.isSpringBackZero || motion.isSpringBackMax);
    EXPECT_EQ(motion.delta, 0.0f);
  }
}

constexpr float kWheelEnd = 94.0f * kH + 6.0f * kH - 800.0f;  // the last row, the far bound past it
const WheelCase kWheels[] = {
    {"ThreeStepsMoveThreeRows", false, false, 0, -3, 3.0f * kH},
    {"ABurstStopsAtTheFarEnd", false, false, 0, -500, kWheelEnd},
    {"ABurstStopsAtTheFarEndReversed", true, false, 0, -500, kWheelEnd},
    {"ABurstBackStopsAtTheStart", false, false, 40, 500, 0.0f},
    {"ABurstBackStopsAtTheStartReversed", true, false, 40, 500, 0.0f},
    {"AListThatFitsDoesNotMove", false, true, 0, -500, 0.0f},
};
INSTANTIATE_TEST_SUITE_P(Wheels, ScrollWheelTest, ::testing::ValuesIn(kWheels), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game
