/*
 * Checks which faces of each body remain visible once touching neighbours hide the ones between
 * them. Bodies go into a BodyFaceFinder as placements, and one mask of face bits per body comes
 * back in the same order. Most tests compare these masks with GridCube's Shell, the faces on the
 * outside of the whole cube, and add the faces that a turned layer or a stretched body opens. The
 * pair test places two bodies by hand to try one condition at a time.
 */
#include "platform/sdl/body_faces.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "tests/sdl/grid_cube.h"

namespace {

using platform::Mat4;
using platform::Vec3;
using platform::sdl::BodyFaceFinder;
using platform::sdl::BodyPlacement;
using platform::sdl::testing::GridCube;
using namespace platform::sdl::testing::faces;

// Uses a new finder for each call, so nothing carries over between cases. The last test keeps one
// finder on purpose.
std::vector<std::uint8_t> Find(const std::vector<BodyPlacement>& bodies) {
  BodyFaceFinder finder;
  std::vector<std::uint8_t> shown;
  finder.Find(bodies, shown);
  return shown;
}

TEST(BodyFaceFinderTest, AStillCubeShowsOnlyItsShellWhereverItIsPlaced) {
  const struct {
    const char* name;
    Mat4 cube;
  } cases[] = {
      {"at the origin", Mat4{1.0f}},
      // Two of the cube's axes are equally near every world axis here.
      {"turned 45 degrees", glm::rotate(Mat4{1.0f}, glm::radians(45.0f), Vec3{0, 1, 0})},
      {"moved, turned and shrunk", glm::scale(glm::rotate(glm::translate(Mat4{1.0f}, Vec3{3.3f, -7.1f, 100.25f}),
                                                          glm::radians(33.0f), glm::normalize(Vec3{1, 2, 3})),
                                              Vec3{0.375f})},
  };
  // With 4 bodies along an edge there are 8 inner ones, which must show nothing at all, while a
  // corner body shows three faces. The same masks must come out however the cube is placed.
  for (const auto& c : cases) {
    GridCube grid;
    grid.n = 4;
    grid.cube = c.cube;
    const std::vector<std::uint8_t> shown = Find(grid.Bodies());
    for (int x = 0; x < grid.n; ++x) {
      for (int y = 0; y < grid.n; ++y) {
        for (int z = 0; z < grid.n; ++z) {
          EXPECT_EQ(shown[static_cast<std::size_t>(grid.Index(x, y, z))], grid.Shell(x, y, z))
              << c.name << " at " << x << "," << y << "," << z;
        }
      }
    }
  }
}

// At 30 degrees the middle layer no longer lines up with its neighbours, so both sides of each gap
// open: layer 0 gains its +X faces, layer 2 its -X faces and the turned layer both.
TEST(BodyFaceFinderTest, ATurningLayerOpensTheFacesOnBothSidesOfIt) {
  GridCube grid;
  grid.turnedLayer = 1;
  grid.turnDegrees = 30.0f;
  const std::vector<std::uint8_t> shown = Find(grid.Bodies());
  for (int y = 0; y < 3; ++y) {
    for (int z = 0; z < 3; ++z) {
      const auto at = [&](int x) { return shown[static_cast<std::size_t>(grid.Index(x, y, z))]; };
      EXPECT_EQ(at(0), grid.Shell(0, y, z) | kPlusX);
      EXPECT_EQ(at(1), grid.Shell(1, y, z) | kPlusX | kMinusX) << y << "," << z;
      EXPECT_EQ(at(2), grid.Shell(2, y, z) | kMinusX);
    }
  }
  // The centre body of the turning layer still hides its faces along the layer.
  EXPECT_EQ(shown[static_cast<std::size_t>(grid.Index(1, 1, 1))], kPlusX | kMinusX);
}

// After 90 degrees the bodies fill the same cells as before, so the faces between the layers must
// be hidden again and the centre body shows nothing.
TEST(BodyFaceFinderTest, AQuarterTurnedLayerClosesAgain) {
  GridCube grid;
  grid.turnedLayer = 0;
  grid.turnDegrees = 90.0f;
  const std::vector<std::uint8_t> shown = Find(grid.Bodies());
  // The turned bodies' own axes are swapped, so compare the shell by count.
  EXPECT_EQ(shown[static_cast<std::size_t>(grid.Index(1, 1, 1))], 0);
  EXPECT_EQ(shown[static_cast<std::size_t>(grid.Index(1, 1, 0))], kMinusZ);
  // Masks use each body's own axes, so a turned body may report its outer faces under other bits.
  // Their number stays the same: one in the middle of a side and three at a corner.
  EXPECT_EQ(std::popcount(shown[static_cast<std::size_t>(grid.Index(0, 1, 1))]), 1);
  EXPECT_EQ(std::popcount(shown[static_cast<std::size_t>(grid.Index(0, 0, 0))]), 3);
}

TEST(BodyFaceFinderTest, OnlyANeighbourOfTheSameSizeAndOpacityHidesAFace) {
  // Two unit bodies meet at x = 0, so the left one's +X face is the only one the neighbour could
  // hide. Only the left body's mask is checked.
  const Mat4 left = glm::translate(Mat4{1.0f}, Vec3{-0.5f, 0, 0});
  const Mat4 right = glm::translate(Mat4{1.0f}, Vec3{0.5f, 0, 0});
  const std::uint8_t all = platform::sdl::kAllBodyFaces;
  // Touching isn't enough. The smaller neighbour spans x from 0 to 0.5 and meets the left body,
  // but covers only a quarter of its face. At 0.6 a gap of 0.1 opens. In both cases all faces must
  // stay visible.
  const struct {
    const char* name;
    BodyPlacement neighbour;
    bool leftOpaque;
    std::uint8_t leftShown;
  } cases[] = {
      {"opaque against opaque", {right, true}, true, all & ~kPlusX},
      {"see-through against see-through", {right, false}, false, all & ~kPlusX},
      {"opaque behind glass", {right, false}, true, all},
      {"glass on an opaque body", {right, true}, false, all},
      {"a smaller neighbour", {glm::scale(glm::translate(Mat4{1.0f}, Vec3{0.25f, 0, 0}), Vec3{0.5f}), true}, true, all},
      {"a gap between them", {glm::translate(Mat4{1.0f}, Vec3{0.6f, 0, 0}), true}, true, all},
      {"a tilted neighbour", {glm::rotate(right, glm::radians(10.0f), Vec3{1, 0, 0}), true}, true, all},
      // A body a quarter turned fills the same space.
      {"a quarter-turned neighbour",
       {glm::rotate(right, glm::radians(90.0f), Vec3{0, 0, 1}), true},
       true,
       all & ~kPlusX},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> shown = Find({BodyPlacement{left, c.leftOpaque}, c.neighbour});
    EXPECT_EQ(shown[0], c.leftShown) << c.name;
  }
}

TEST(BodyFaceFinderTest, AStretchedBodyShowsAndHidesNothing) {
  GridCube grid;
  std::vector<BodyPlacement> bodies = grid.Bodies();
  const std::size_t centre = static_cast<std::size_t>(grid.Index(1, 1, 1));
  // Stretching along Z alone makes the centre body's sides unequal. It then neither loses faces
  // nor hides those of others, even along X, where its size is unchanged.
  bodies[centre].model = glm::scale(bodies[centre].model, Vec3{1.0f, 1.0f, 1.2f});
  const std::vector<std::uint8_t> shown = Find(bodies);
  EXPECT_EQ(shown[centre], platform::sdl::kAllBodyFaces);
  // This body lies on the -X side, so that face is visible anyway. The +X face towards the
  // stretched centre is the one that opens.
  EXPECT_EQ(shown[static_cast<std::size_t>(grid.Index(0, 1, 1))], kMinusX | kPlusX);
}

TEST(BodyFaceFinderTest, KeepsWorkingWhenTheSceneGrowsAndShrinks) {
  BodyFaceFinder finder;
  std::vector<std::uint8_t> shown;
  // One finder and one result vector serve 8, 125, 1 and 27 bodies in turn, so anything left from
  // a larger scene would show up in the next smaller one.
  for (int n : {2, 5, 1, 3}) {
    GridCube grid;
    grid.n = n;
    finder.Find(grid.Bodies(), shown);
    // Stops the test on a wrong size, because the lines below index the vector and call back(),
    // which needs at least one element.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(n * n * n));
    EXPECT_EQ(shown[static_cast<std::size_t>(grid.Index(0, 0, 0))], grid.Shell(0, 0, 0)) << n;
    EXPECT_EQ(shown.back(), grid.Shell(n - 1, n - 1, n - 1)) << n;
  }
}

}  // namespace
