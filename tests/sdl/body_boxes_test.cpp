/*
 * Checks how bodies on a cube grid are merged into boxes, by the number of boxes, the bodies left
 * single and the volume covered. Each case builds a GridCube, may take one body out, and hands the
 * placements with one style per body to a BodyBoxFinder. The finder fills a list of boxes and one
 * flag per body, zero for a body outside every box. A separate test varies style and opacity,
 * which also keep bodies apart.
 */
#include "platform/sdl/body_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/sdl/grid_cube.h"

namespace {

using platform::Vec3;
using platform::sdl::BodyBox;
using platform::sdl::BodyBoxFinder;
using platform::sdl::BodyPlacement;
using platform::sdl::testing::GridCube;

struct BoxCase {
  std::string name;
  GridCube cube;
  int removed = -1;  // a body left out, by GridCube::Index
  std::size_t boxes = 0;
  std::size_t single = 0;  // bodies drawn on their own
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class BodyBoxesTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BodyBoxesTest, BodiesThatMoveAsOneMergeIntoFullBoxes) {
  const BoxCase& c = GetParam();
  std::vector<BodyPlacement> bodies = c.cube.Bodies();
  if (c.removed >= 0) bodies.erase(bodies.begin() + c.removed);
  // Sized after the removal so that styles and bodies stay parallel. Equal styles leave the
  // placement alone to decide what merges.
  const std::vector<std::uint32_t> styles(bodies.size(), 0);
  BodyBoxFinder finder;
  std::vector<BodyBox> boxes;
  std::vector<std::uint8_t> boxed;
  finder.Find(bodies, styles, boxes, boxed);
  EXPECT_EQ(boxes.size(), c.boxes);
  EXPECT_EQ(static_cast<std::size_t>(std::count(boxed.begin(), boxed.end(), 0)), c.single);
  // The boxes fill exactly the merged bodies' cells.
  float cells = 0.0f;
  // Half sizes are in cells, whatever the cube's scale, so a box holds 8 times their product: a
  // still cube of 8 gives 8 * 4 * 4 * 4 = 512 cells, one for each body.
  for (const BodyBox& box : boxes) cells += 8.0f * box.halfCells.x * box.halfCells.y * box.halfCells.z;
  EXPECT_FLOAT_EQ(cells, static_cast<float>(bodies.size() - c.single));
}

const platform::Mat4 kTurnedCube =
    glm::translate(platform::Mat4{1.0f}, Vec3{2, 0, -5}) *
    glm::rotate(platform::Mat4{1.0f}, glm::radians(33.0f), glm::normalize(Vec3{1, 2, 3})) *
    glm::scale(platform::Mat4{1.0f}, Vec3{0.5f});

// Turning layer 0 of 8 splits the cube into 1 and 7 layers, hence two boxes. Turning layer 3
// leaves 3 layers, the turning one and 4 more, hence three. A quarter turn puts the layer back on
// the grid, so one box is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyBoxesTest,
    ::testing::Values(BoxCase{"StillCube", GridCube{8}, -1, 1, 0},
                      BoxCase{"StillCubeTurnedAndScaled", GridCube{3, kTurnedCube}, -1, 1, 0},
                      BoxCase{"QuarterTurnedLayerStaysOnTheGrid", GridCube{3, platform::Mat4{1.0f}, 0, 90.0f}, -1, 1,
                              0},
                      BoxCase{"TurningOuterLayer", GridCube{8, platform::Mat4{1.0f}, 0, 30.0f}, -1, 2, 0},
                      BoxCase{"TurningMiddleLayer", GridCube{8, kTurnedCube, 3, 30.0f}, -1, 3, 0},
                      // Around a gap no plane is empty: the bodies stay single.
                      BoxCase{"MissingCorner", GridCube{2}, 0, 0, 7}, BoxCase{"OneBody", GridCube{1}, -1, 1, 0}),
    ::testing::PrintToStringParamName());

TEST(BodyBoxStylesTest, OtherStylesAndSeeThroughBodiesStayApart) {
  std::vector<BodyPlacement> bodies = GridCube{2}.Bodies();
  std::vector<std::uint32_t> styles(bodies.size(), 0);
  styles[7] = 1;
  bodies[6].opaque = false;
  BodyBoxFinder finder;
  std::vector<BodyBox> boxes;
  std::vector<std::uint8_t> boxed;
  finder.Find(bodies, styles, boxes, boxed);
  EXPECT_EQ(boxed[6], 0u);
  EXPECT_EQ(boxed[7], 1u);  // a box of its own
  // The box is looked up by its first body, so the test doesn't depend on the order of the boxes.
  // Half a cell each way is a single body.
  for (const BodyBox& box : boxes) {
    if (box.firstBody == 7) {
      EXPECT_EQ(box.halfCells, Vec3{0.5f});
    }
  }
}

}  // namespace
