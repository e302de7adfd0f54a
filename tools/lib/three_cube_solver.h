#pragma once
// Shortest solutions of the 3x3x3 in the game's count (a quarter turn of any
// layer, a middle layer too, is one move; whole-cube orientation free): IDA*
// bounded by pattern databases. With the centres held still a middle-layer
// turn is both outer layers of its axis turned together, so the search has 18
// moves: 12 outer quarter turns and 6 such pairs.

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/lib/cubies.h"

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
  // kQuick builds in a blink (for tests); kStrong bounds tighter and takes a
  // second or two.
  enum class Tables { kQuick, kStrong };
  explicit ThreeCubeSolver(Tables tables);

  // `knownLength`: a number of moves that reaches the position (its merged
  // shuffle). The search stops after `nodeBudget` positions, proving what it
  // can: every bound it finishes raises the lower bound.
  ThreeCubeBounds Solve(const Cubies& position, int knownLength, std::int64_t nodeBudget) const;
  int LowerBound(const Cubies& position) const;

 private:
  struct Pattern {
    int (*index)(const Cubies&);
    std::vector<std::uint8_t> distance;
  };
  bool Search(const Cubies& position, int depth, int bound, int last, int beforeLast, std::vector<int>& path,
              std::int64_t& nodesLeft, int& nextBound) const;

  std::vector<Pattern> patterns_;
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
