// The table maker's solvers: the piece model agrees with itself and with the
// game's move codes, the 2x2x2 distances match the published count, and the
// 3x3x3 search is as short as a plain search.

#include <gtest/gtest.h>

#include "tools/lib/cubies.h"
#include "tools/lib/draws.h"
#include "tools/lib/merged_length.h"
#include "tools/lib/three_cube_solver.h"
#include "tools/lib/two_cube_distances.h"

namespace tools {
namespace {

// Turns are applied from left to right, starting from the solved cube; no turns give the solved
// position.
Cubies Fold(const std::vector<Cubies>& turns) {
  Cubies position = SolvedCubies();
  for (const Cubies& turn : turns) position = Then(position, turn);
  return position;
}

// Twelve steps are worked out in one go from their codes and again by composing the position of
// each step alone. A lone layer 2 turn is left out because CubiesAfter disregards how the whole
// cube is held: composed step by step, that change of hold would be lost and later codes would
// turn other pieces.
TEST(CubiesTest, TurnsComposeLikeTheGeometricModel) {
  Draws draws(7);
  for (int trial = 0; trial < 200; ++trial) {
    const int size = trial % 2 == 0 ? 2 : 3;
    std::vector<int> codes;
    std::vector<Cubies> turns;
    for (int i = 0; i < 12; ++i) {
      const int base = draws.Int(0, 5) * 9;
      // Layer 1 always; on the 3x3x3 also layer 3 and both together.
      const int kind = size == 2 ? 0 : draws.Int(0, 2);
      // With base 18 the three kinds give {19}, {21} and {19, 21}.
      std::vector<int> step{base + (kind == 1 ? 3 : 1)};
      if (kind == 2) step.push_back(base + 3);
      codes.insert(codes.end(), step.begin(), step.end());
      turns.push_back(CubiesAfter(size, step));
    }
    EXPECT_EQ(CubiesAfter(size, codes), Fold(turns)) << trial;
  }
}

// A code is the axis times 18, plus 9 for the way back, plus the layer. For axis 1 and way 9 the
// base is 27, so the layers are 28 to 30 and the other way starts from 18.
TEST(CubiesTest, WholeCubeTurnsAreFreeAndAMiddleLayerIsBothOuterOnes) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const int way : {0, 9}) {
      const int code = axis * 18 + way;
      EXPECT_EQ(CubiesAfter(2, {code + 1, code + 2}), SolvedCubies());
      EXPECT_EQ(CubiesAfter(3, {code + 1, code + 2, code + 3}), SolvedCubies());
      const int other = axis * 18 + (9 - way);
      EXPECT_EQ(CubiesAfter(3, {code + 2}), CubiesAfter(3, {other + 1, other + 3})) << code;
      // On the 2x2x2, layer 2 one way is layer 1 the other way.
      EXPECT_EQ(CubiesAfter(2, {code + 2}), CubiesAfter(2, {other + 1})) << code;
      // Without this, a model that ignored its turns would pass the equalities above.
      EXPECT_NE(CubiesAfter(3, {code + 2}), SolvedCubies());
    }
  }
}

// There must be as many codes as moves, so a length found by the search is also a length in game
// turns.
TEST(CubiesTest, SearchMovesBecomeGameCodesThatReachTheSamePosition) {
  Draws draws(11);
  for (int trial = 0; trial < 100; ++trial) {
    std::vector<int> moves;
    std::vector<Cubies> turns;
    for (int i = 0; i < 10; ++i) {
      moves.push_back(draws.Int(0, 17));
      turns.push_back(ThreeCubeMoves()[static_cast<std::size_t>(moves.back())]);
    }
    const std::vector<int> codes = ThreeCubeCodes(moves);
    EXPECT_EQ(codes.size(), moves.size());
    EXPECT_EQ(CubiesAfter(3, codes), Fold(turns)) << trial;
  }
}

// Entry n counts the positions n quarter turns from solved, up to 276 at 14; together they are the
// cube's 3,674,160 positions. The six at distance 1 are three axes with two ways each, as turning
// the other layer gives the same positions.
TEST(TwoCubeDistancesTest, MatchesThePublishedCountInQuarterTurns) {
  const TwoCubeDistances distances;
  const std::vector<int> published{1,      6,      27,     120,     534,    2256,  8969, 33058,
                                   114149, 360508, 930588, 1350852, 782536, 90280, 276};
  EXPECT_EQ(distances.Histogram(), published);
  Draws draws(3);
  for (const int distance : {1, 5, 14}) {
    const std::vector<int> positions = distances.PositionsAt(distance);
    ASSERT_FALSE(positions.empty());
    const int index = positions[positions.size() / 2];
    const std::vector<int> shuffle = distances.ShortestShuffleTo(index, draws);
    EXPECT_EQ(static_cast<int>(shuffle.size()), distance);
    EXPECT_EQ(TwoCubeDistances::IndexOf(CubiesAfter(2, shuffle)), index);
    EXPECT_EQ(MergedLength(2, shuffle), distance);
  }
  // Layer 2 turns count like layer 1 turns.
  EXPECT_EQ(distances.DistanceAfter({2, 20, 38}), 3);
  // Both layers of one axis turned the same way only turn the whole cube.
  EXPECT_EQ(distances.DistanceAfter({1, 2}), 0);
}

TEST(ThreeCubeSolverTest, FindsWhatAPlainSearchFinds) {
  const ThreeCubeSolver solver(ThreeCubeSolver::Tables::kQuick);
  Draws draws(5);
  for (int trial = 0; trial < 24; ++trial) {
    std::vector<int> codes;
    const int length = 1 + trial % 6;
    for (int i = 0; i < length; ++i) codes.push_back(draws.Int(0, 5) * 9 + draws.Int(1, 3));
    const Cubies position = CubiesAfter(3, codes);
    // The merged length of the codes is a known way to reach the position, so it serves as the
    // upper bound to start from. Once the bounds meet, the distance is proven.
    const ThreeCubeBounds bounds = solver.Solve(position, MergedLength(3, codes), 50'000'000);
    ASSERT_EQ(bounds.lower, bounds.upper) << trial;
    // The plain search looks no further than 4 turns; no value means that the distance is greater.
    const std::optional<int> plain = PlainThreeCubeDistance(position, 4);
    if (plain.has_value()) {
      EXPECT_EQ(bounds.upper, *plain) << trial;
    } else {
      EXPECT_GT(bounds.upper, 4) << trial;
    }
    if (!bounds.shortestShuffle.empty()) {
      EXPECT_EQ(CubiesAfter(3, bounds.shortestShuffle), position) << trial;
      EXPECT_EQ(static_cast<int>(bounds.shortestShuffle.size()), bounds.upper);
    }
  }
}

// When the budget of 1000 runs out, the upper bound stays at the length passed in and no shuffle
// is given, while the lower bound is at least the solver's own estimate.
TEST(ThreeCubeSolverTest, ABudgetTooSmallLeavesProvenBounds) {
  const ThreeCubeSolver solver(ThreeCubeSolver::Tables::kQuick);
  const std::vector<int> codes{1, 20, 39, 12, 29, 46, 3, 22, 41, 10, 27, 44, 2, 21};
  const Cubies position = CubiesAfter(3, codes);
  const ThreeCubeBounds bounds = solver.Solve(position, MergedLength(3, codes), 1000);
  EXPECT_LT(bounds.lower, bounds.upper);
  EXPECT_GE(bounds.lower, solver.LowerBound(position));
  EXPECT_EQ(bounds.upper, MergedLength(3, codes));
  EXPECT_TRUE(bounds.shortestShuffle.empty());
}

struct MergeCase {
  const char* name;
  int size;
  std::vector<int> codes;
  int merged;
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class MergedLengthTest : public testing::TestWithParam<MergeCase> {};

TEST_P(MergedLengthTest, CountsWhatIsLeftOfEachAxisRun) {
  EXPECT_EQ(MergedLength(GetParam().size, GetParam().codes), GetParam().merged);
}

// Turns running about one axis are added up layer by layer, four quarters counting as none, and
// whole-cube turns are free. In {2, 2, 12} layer 2 has two quarters and layer 3 one back; adding a
// whole-cube turn leaves one quarter on layer 1 and three on layer 2, which are one back, so 2 in
// all. Layers keep separate sums, so {1, 3, 14} on size 5 stays at 3.
INSTANTIATE_TEST_SUITE_P(Cases, MergedLengthTest,
                         testing::Values(MergeCase{"Empty", 3, {}, 0}, MergeCase{"DifferentAxes", 3, {1, 19, 37}, 3},
                                         MergeCase{"UndoneTurn", 3, {1, 10}, 0}, MergeCase{"HalfTurn", 3, {1, 1}, 2},
                                         MergeCase{"ThreeAlikeAreOneBack", 3, {1, 1, 1}, 1},
                                         MergeCase{"WholeCubeTurn", 3, {1, 2, 3}, 0},
                                         // M M R' of the old table: a whole-cube turn and a half turn less.
                                         MergeCase{"MiddleTwiceAndOuter", 3, {2, 2, 12}, 2},
                                         MergeCase{"OuterPairIsAMiddleTurn", 3, {1, 3}, 1},
                                         MergeCase{"OtherLayersBetween", 4, {1, 10, 19, 1}, 2},
                                         MergeCase{"TurnsOfMissingLayersCountNothing", 2, {1, 5, 60}, 1},
                                         MergeCase{"SameAxisDifferentLayersStay", 5, {1, 3, 14}, 3}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tools
