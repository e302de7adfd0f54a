// The view's axes after drags that leave the cube at any angle, and the names
// the key moves are shown by.

#include "play/cube_notation.h"

#include <gtest/gtest.h>

#include <ostream>

namespace game::testing {
namespace {

using platform::Vec3;

struct ViewCase {
  const char* name;
  float degrees;  // the cube turned about `axis` (world), as a drag leaves it
  Vec3 axis;
  CubeDirection toward;
  CubeDirection up;
  CubeDirection right;
};

void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

const ViewCase kViews[] = {
    {"Home", 0.0f, {0, 1, 0}, {TurnAxis::X, 1}, {TurnAxis::Y, 1}, {TurnAxis::Z, 1}},
    {"ThirtyDegreesAboutUpStillFacesFront", 30.0f, {0, 1, 0}, {TurnAxis::X, 1}, {TurnAxis::Y, 1}, {TurnAxis::Z, 1}},
    // +60 about +Y carries the cube's +Z nearer the viewer than its +X.
    {"SixtyDegreesAboutUpFacesTheRightFace", 60.0f, {0, 1, 0}, {TurnAxis::Z, 1}, {TurnAxis::Y, 1}, {TurnAxis::X, -1}},
    {"UpsideDown", 180.0f, {1, 0, 0}, {TurnAxis::X, 1}, {TurnAxis::Y, -1}, {TurnAxis::Z, -1}},
    {"TippedTowardTheViewer", 70.0f, {0, 0, 1}, {TurnAxis::Y, -1}, {TurnAxis::X, 1}, {TurnAxis::Z, 1}},
};

class ViewAxesTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewAxesTest, NameTheCubeAxesNearestTheScreensDirections) {
  const ViewCase& c = GetParam();
  const ViewAxes view = ViewAxesOf(platform::AngleAxis(c.degrees, glm::normalize(c.axis)), {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(view.toward, c.toward);
  EXPECT_EQ(view.up, c.up);
  EXPECT_EQ(view.right, c.right);
}

INSTANTIATE_TEST_SUITE_P(Angles, ViewAxesTest, ::testing::ValuesIn(kViews), ::testing::PrintToStringParamName());

TEST(NotationNameTest, WritesMovesAsCubersDo) {
  EXPECT_EQ(NotationName({NotationLetter::R}), "R");
  EXPECT_EQ(NotationName({NotationLetter::U, true}), "U'");
  EXPECT_EQ(NotationName({NotationLetter::R, false, false, 3}), "3R");
  EXPECT_EQ(NotationName({NotationLetter::F, true, true, 0}), "f'");
  EXPECT_EQ(NotationName({NotationLetter::S}), "S");
  EXPECT_EQ(NotationName({NotationLetter::X, true}), "x'");
}

}  // namespace
}  // namespace game::testing
