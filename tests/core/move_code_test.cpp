/*
 * Checks the integer codes of layer turns and the renumbering of cubies that a turn causes. The
 * expected codes follow code = axis * 18 + (direction ? 0 : 9) + layer, with X, Y and Z counted as
 * 0, 1 and 2. The renumbering is tested twice, first against rows written by hand and then against
 * a real rotation of each cell, so a mistake shared by the rows and the code would still show. The
 * last test covers the snapping of rotations and the home index of a cell.
 */
#include "core/move_code.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/cube_geometry.h"

namespace game {
namespace {

struct CodeCase {
  int code;
  LayerTurn turn;
};

// Both ends of every class, and the versus report of a Y false turn of layer 2.
const std::vector<CodeCase> kCodes{
    {1, {TurnAxis::X, true, 1}},   {8, {TurnAxis::X, true, 8}},   {10, {TurnAxis::X, false, 1}},
    {17, {TurnAxis::X, false, 8}}, {19, {TurnAxis::Y, true, 1}},  {26, {TurnAxis::Y, true, 8}},
    {28, {TurnAxis::Y, false, 1}}, {29, {TurnAxis::Y, false, 2}}, {35, {TurnAxis::Y, false, 8}},
    {37, {TurnAxis::Z, true, 1}},  {44, {TurnAxis::Z, true, 8}},  {46, {TurnAxis::Z, false, 1}},
    {53, {TurnAxis::Z, false, 8}},
};

TEST(MoveCode, EncodesAndDecodesEveryClass) {
  for (const CodeCase& row : kCodes) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(EncodeMoveCode(row.turn), row.code);
    EXPECT_EQ(DecodeMoveCode(row.code), row.turn);
    // The two directions of an axis lie nine codes apart, true first: 29 (Y, false, layer 2) is
    // undone by 20, and 20 by 29.
    const int inverse = row.turn.direction ? row.code + 9 : row.code - 9;
    EXPECT_EQ(InverseMoveCode(row.code), inverse);
    EXPECT_EQ(DecodeMoveCode(inverse), (LayerTurn{row.turn.axis, !row.turn.direction, row.turn.layer}));
  }
}

TEST(MoveCode, DecodesByTheClassBoundsAndIgnoresCodesAbove53) {
  // The bounds themselves fall into the next class, as the decoders have always read them.
  EXPECT_EQ(DecodeMoveCode(9), (LayerTurn{TurnAxis::X, false, 0}));
  // 45 is one past the last Z true code, 44. As 2 * 18 + 9 + 0 it reads as layer 0 of Z false, a
  // layer that no cubie has.
  EXPECT_EQ(DecodeMoveCode(45), (LayerTurn{TurnAxis::Z, false, 0}));
  EXPECT_EQ(DecodeMoveCode(0), (LayerTurn{TurnAxis::X, true, 0}));
  EXPECT_FALSE(DecodeMoveCode(54).has_value());
  EXPECT_FALSE(DecodeMoveCode(1000).has_value());
  EXPECT_FALSE(InverseMoveCode(54).has_value());
}

struct ReindexCase {
  TurnAxis axis;
  bool direction;
  std::array<int, 3> before, after;  // (lineX, lineY, lineZ) on a 3-cube
};

TEST(Reindex, FollowsTheAxisTable) {
  const std::vector<ReindexCase> rows{
      // X: lineY <- 4 - lineZ, lineZ <- old lineY
      {TurnAxis::X, true, {2, 1, 3}, {2, 1, 1}},
      {TurnAxis::X, false, {2, 1, 1}, {2, 1, 3}},
      {TurnAxis::X, true, {1, 3, 2}, {1, 2, 3}},
      // Y: lineX <- 4 - lineZ, lineZ <- old lineX
      {TurnAxis::Y, true, {1, 2, 3}, {1, 2, 1}},
      {TurnAxis::Y, false, {1, 2, 1}, {1, 2, 3}},
      {TurnAxis::Y, true, {3, 1, 2}, {2, 1, 3}},
      // Z: lineX <- 4 - lineY, lineY <- old lineX
      {TurnAxis::Z, true, {1, 3, 2}, {1, 1, 2}},
      {TurnAxis::Z, false, {1, 1, 2}, {1, 3, 2}},
      {TurnAxis::Z, true, {3, 2, 1}, {2, 3, 1}},
  };
  for (const ReindexCase& row : rows) {
    CubeData cubie(nullptr, row.before[0], row.before[1], row.before[2]);
    Reindex(cubie, row.axis, row.direction, 3);
    EXPECT_EQ((std::array{cubie.lineX, cubie.lineY, cubie.lineZ}), row.after)
        << "axis " << static_cast<int>(row.axis) << " direction " << row.direction;
  }
}

// The re-index must describe where the quarter turn actually carries a cubie:
// rotate each cell's centre about the turn axis and read its new cell.
TEST(Reindex, AgreesWithTheRotationForEveryAxisDirectionAndCell) {
  for (int size : {2, 3, 8}) {
    for (TurnAxis axis : {TurnAxis::X, TurnAxis::Y, TurnAxis::Z}) {
      for (bool direction : {true, false}) {
        const platform::Quat turn = platform::AngleAxis(90.0f, TurnAxisInCubeFrame(axis, direction));
        // The centre of the cube in layer numbers: 2 for size 3, 1.5 for size 2. Cells are rotated
        // about it because layers count from 1; about the origin they would leave the range
        // 1..size.
        const float middle = static_cast<float>(size + 1) * 0.5f;
        for (int x = 1; x <= size; ++x) {
          for (int y = 1; y <= size; ++y) {
            for (int z = 1; z <= size; ++z) {
              CubeData cubie(nullptr, x, y, z);
              Reindex(cubie, axis, direction, size);
              const platform::Vec3 moved = turn * (platform::Vec3(x, y, z) - platform::Vec3{middle});
              const platform::Vec3 expected = moved + platform::Vec3{middle};
              // Rounding absorbs the float error of the rotation, where a plain cast could turn
              // 2.9999 into 2. The assertion ends the test at the first wrong cell instead of
              // repeating the failure for the cells after it.
              ASSERT_EQ(
                  (std::array{cubie.lineX, cubie.lineY, cubie.lineZ}),
                  (std::array{static_cast<int>(std::lround(expected.x)), static_cast<int>(std::lround(expected.y)),
                              static_cast<int>(std::lround(expected.z))}))
                  << "size " << size << " axis " << static_cast<int>(axis) << " direction " << direction << " cell "
                  << x << "," << y << "," << z;
            }
          }
        }
      }
    }
  }
}

TEST(CubeGeometry, NearestQuarterTurnRotationSnapsSmallErrorsAndRefusesHalfTurns) {
  const platform::Quat quarter = platform::AngleAxis(90.0f, platform::kUp);
  const platform::Quat nudged = glm::normalize(quarter * platform::AngleAxis(0.5f, platform::Vec3{1, 1, 0}));
  const auto snapped = NearestQuarterTurnRotation(nudged);
  ASSERT_TRUE(snapped.has_value());
  // A quaternion and its negative are the same rotation, so the sign of the dot product is dropped
  // before it is compared with 1.
  EXPECT_GT(std::abs(glm::dot(*snapped, quarter)), 1.0f - 1e-6f);
  EXPECT_FALSE(NearestQuarterTurnRotation(platform::AngleAxis(30.0f, platform::kRight)).has_value());
  // x runs fastest, then y, then z: (3 - 1) + (1 - 1) * 3 + (2 - 1) * 9 = 11. A coordinate outside
  // 1..size gives no index.
  EXPECT_EQ(HomeIndex(3, 1, 2, 3), 11);
  EXPECT_FALSE(HomeIndex(0, 1, 1, 3).has_value());
  EXPECT_FALSE(HomeIndex(1, 4, 1, 3).has_value());
}

}  // namespace
}  // namespace game
