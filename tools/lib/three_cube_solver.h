#pragma once
// Shortest solutions of the 3x3x3 in the game's count (a quarter turn of any
// layer, a middle layer too, is one move; whole-cube orientation free): IDA*
// bounded by pattern databases. With the centres held still a middle-layer
// turn is both outer layers of its axis turned together, so the search has 18
// moves: 12 outer quarter turns and 6 such pairs.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/lib/cubies.h"
#include "tools/lib/three_cube_coordinates.h"

namespace tools {

struct ThreeCubeBounds {
  int lower = 0;
  int upper = 0;
  // When lower == upper and the search found the way: move codes from solved
  // to the position in `upper` moves.
  std::vector<int> shortestShuffle;
};

class ThreeCubeSolver {
 public:
  // kQuick builds in a blink (for tests); kStrong bounds far tighter: 173 MB
  // of tables, made once (seconds) and then read from the cache folder.
  enum class Tables { kQuick, kStrong };
  explicit ThreeCubeSolver(Tables tables);

  // `knownLength`: a number of moves that reaches the position (its merged
  // shuffle). The search stops after `nodeBudget` positions, proving what it
  // can: every bound it finishes raises the lower bound.
  ThreeCubeBounds Solve(const Cubies& position, int knownLength, std::int64_t nodeBudget) const;
  int LowerBound(const Cubies& position) const;

 private:
  int Estimate(const ThreeCubeCoordinates& position) const;
  bool Search(const ThreeCubeCoordinates& position, int depth, int bound, int last, bool runOfTwo,
              std::vector<int>& path, std::int64_t& nodesLeft, int& nextBound) const;

  Tables tables_;
  ThreeCubeCoordinates solved_;
  std::array<std::array<bool, 6>, 6> twoMoveRuns_;
  // kStrong: every corner state, and each half of the edges with its flips.
  // kQuick: the corners' order (twists apart) and each half's slots alone.
  std::vector<std::uint8_t> corners_;
  std::vector<std::uint8_t> twists_;
  std::vector<std::uint8_t> lowEdges_;
  std::vector<std::uint8_t> highEdges_;
};

// The search's 18 moves as positions reached from solved, and as move codes
// from solved (a pair is the middle layer; the codes after it are turned to
// match the whole cube's new orientation).
const std::vector<Cubies>& ThreeCubeMoves();
std::vector<int> ThreeCubeCodes(const std::vector<int>& moves);

// A plain iterative deepening over the 18 moves with nothing pruned: the
// distance when it is at most `maxDepth`. A check on the solver.
std::optional<int> PlainThreeCubeDistance(const Cubies& position, int maxDepth);

}  // namespace tools
