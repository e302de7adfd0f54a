/*
 * Finds shortest solutions by depth-first searches under a rising bound, cutting every branch
 * whose depth plus estimate exceeds it. The constructor fills distance tables by breadth-first
 * search over the move tables; Estimate reads them, Search walks the coordinates, and Solve raises
 * the bound until a way is found, the known length is reached or the budget runs out. Searching
 * uses moves 0 .. 17 with the centres still, and ThreeCubeCodes translates a finished path into
 * the game's move codes. PlainThreeCubeDistance works on the piece model without tables or
 * pruning, as an independent comparison.
 */
#include "tools/lib/three_cube_solver.h"

#include <algorithm>
#include <array>
#include <thread>

#include "tools/lib/pattern_cache.h"
#include "tools/lib/pattern_distances.h"
#include "tools/lib/quarter_turn.h"
#include "tools/lib/three_cube_coordinates.h"

namespace tools {
namespace {

constexpr int kMoves = kSearchMoves;
constexpr unsigned kMostThreads = 8;

// Move m: axis m / 6; (m % 6) / 2 is layer 1, layer 3 or both; m % 2 the
// code's direction (0 true). m ^ 1 undoes m.
int MoveAxis(int move) { return move / 6; }
int DirectionBit(int move) { return move % 2; }
int MoveKind(int move) { return (move % 6) / 2; }

// Two turns of one axis in a row: a layer's amounts (layer 1, layer 3), in
// quarters of the code's direction true.
std::array<int, 2> AxisAmounts(int move) {
  // A quarter back counts as 3, so amounts add up modulo 4.
  const int quarter = DirectionBit(move) == 0 ? 1 : 3;
  if (MoveKind(move) == 2) return {quarter, quarter};
  return MoveKind(move) == 0 ? std::array<int, 2>{quarter, 0} : std::array<int, 2>{0, quarter};
}

// Every turn of one axis is at most two moves, so a run on one axis has one or
// two; of the two-move runs that reach one turn, only the first counts.
std::array<std::array<bool, 6>, 6> TwoMoveRuns() {
  std::array<std::array<bool, 6>, 6> allowed{};
  std::array<bool, 16> oneMove{};
  oneMove[0] = true;
  for (int move = 0; move < 6; ++move) {
    const auto [a, b] = AxisAmounts(move);
    oneMove[static_cast<std::size_t>(a) * 4 + static_cast<std::size_t>(b)] = true;
  }
  // Turns that one move or none reaches start out as taken. Move 0 then 2 makes (1, 1), which is
  // move 4, so that run is refused; 0 then 3 makes (1, 3) and is allowed, after which 3 then 0 is
  // refused as a repeat.
  std::array<bool, 16> taken = oneMove;
  for (int first = 0; first < 6; ++first) {
    for (int second = 0; second < 6; ++second) {
      const auto x = AxisAmounts(first), y = AxisAmounts(second);
      const auto turn = static_cast<std::size_t>((x[0] + y[0]) % 4 * 4 + (x[1] + y[1]) % 4);
      if (taken[turn]) continue;
      taken[turn] = true;
      allowed[static_cast<std::size_t>(first)][static_cast<std::size_t>(second)] = true;
    }
  }
  return allowed;
}

// hardware_concurrency() may return 0 when the count is unknown, hence the floor of 1.
unsigned Threads() { return std::min(kMostThreads, std::max(1u, std::thread::hardware_concurrency())); }

// Hashes the moves themselves, so a change in the piece model gives the cached tables another
// signature. The 21 is the length of the label and must follow it.
std::uint64_t MovesSignature() {
  std::uint64_t hash = HashBytes("three cube patterns 1", 21);
  for (const Cubies& move : ThreeCubeMoves()) hash = HashBytes(&move, sizeof move, hash);
  return hash;
}

// A state is order * 2187 + twist, with solved at 0. Distances from solved serve as distances to
// solved because every move has its inverse among the 18.
std::vector<std::uint8_t> CornerDistances() {
  const ThreeCubeMoveTables& t = ThreeCubeMoveTables::Get();
  return BreadthFirstDistances(
      static_cast<std::size_t>(kCornerOrders) * kCornerTwists, 0, kMoves,
      [&t](std::size_t state, int move) {
        const int order = static_cast<int>(state / kCornerTwists), twist = static_cast<int>(state % kCornerTwists);
        return static_cast<std::size_t>(t.CornerOrder(order, move)) * kCornerTwists +
               static_cast<std::size_t>(t.CornerTwist(twist, move));
      },
      Threads());
}

// Both halves share the edge move table; only the solved state the search starts from differs.
std::vector<std::uint8_t> HalfEdgeDistances(int first) {
  const ThreeCubeMoveTables& t = ThreeCubeMoveTables::Get();
  return BreadthFirstDistances(
      kHalfEdgeStates, static_cast<std::size_t>(HalfEdgesOf(SolvedCubies(), first)), kMoves,
      [&t](std::size_t state, int move) { return t.HalfEdges(static_cast<std::uint32_t>(state), move); }, Threads());
}

// Succeeds when the position is at most `depthLeft` moves from solved, not exactly that many. The
// work grows up to 18-fold with each level.
bool PlainSearch(const Cubies& position, int depthLeft) {
  if (position == SolvedCubies()) return true;
  if (depthLeft == 0) return false;
  for (const Cubies& move : ThreeCubeMoves()) {
    if (PlainSearch(Then(position, move), depthLeft - 1)) return true;
  }
  return false;
}

}  // namespace

const std::vector<Cubies>& ThreeCubeMoves() {
  static const std::vector<Cubies> moves = [] {
    std::vector<Cubies> list;
    for (int move = 0; move < kMoves; ++move) {
      // A code is axis * 18, plus 9 for the direction false, plus the layer 1 .. 3: move 3 (axis
      // 0, layer 3, false) is code 12, and move 4 is codes 1 and 3 together.
      const int code = MoveAxis(move) * 18 + DirectionBit(move) * 9;
      if (MoveKind(move) == 2)
        list.push_back(CubiesAfter(3, {code + 1, code + 3}));
      else
        list.push_back(CubiesAfter(3, {code + 1 + 2 * MoveKind(move)}));
    }
    return list;
  }();
  return moves;
}

std::vector<int> ThreeCubeCodes(const std::vector<int>& moves) {
  // The search's axes as seen by the game's cube: images of X, Y and Z.
  std::array<std::array<int, 3>, 3> frame{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  std::vector<int> codes;
  for (const int move : moves) {
    const auto& image = frame[static_cast<std::size_t>(MoveAxis(move))];
    // Quarter turns carry axes onto axes, so an image has one entry that is not 0; its sign tells
    // whether the axis now points backwards.
    const int axis = image[0] != 0 ? 0 : image[1] != 0 ? 1 : 2;
    const bool flipped = image[axis] < 0;
    // The game's direction true is not one sense about every axis.
    const int sense = (DirectionBit(move) == 0 ? 1 : -1) * TrueTurnSense(MoveAxis(move)) * (flipped ? -1 : 1);
    const bool direction = sense * TrueTurnSense(axis) > 0;
    if (MoveKind(move) == 2) {
      // The middle layer turned the other way, and the whole cube with it.
      codes.push_back(axis * 18 + (direction ? 9 : 0) + 2);
      // Turning both outer layers equals turning the middle back and then the whole cube forward.
      // The code leaves out that last turn, so the game's cube lags by it and the frame must turn
      // back for the moves that follow. A leading move 4 becomes code 11.
      for (auto& column : frame) QuarterTurn(column, axis, !direction);
    } else {
      const int layer = 1 + 2 * MoveKind(move);
      // On a reversed axis the layers count from the other end: 1 becomes 3 and 3 becomes 1.
      codes.push_back(axis * 18 + (direction ? 0 : 9) + (flipped ? 4 - layer : layer));
    }
  }
  return codes;
}

ThreeCubeSolver::ThreeCubeSolver(Tables tables)
    : tables_(tables), solved_(CoordinatesOf(SolvedCubies())), twoMoveRuns_(TwoMoveRuns()) {
  const ThreeCubeMoveTables& t = ThreeCubeMoveTables::Get();
  if (tables == Tables::kStrong) {
    const std::uint64_t signature = MovesSignature();
    corners_ =
        CachedTable("corners", signature, static_cast<std::size_t>(kCornerOrders) * kCornerTwists, CornerDistances);
    lowEdges_ = CachedTable("edges-low", signature, kHalfEdgeStates, [] { return HalfEdgeDistances(0); });
    highEdges_ = CachedTable("edges-high", signature, kHalfEdgeStates, [] { return HalfEdgeDistances(6); });
    return;
  }
  // Small parts of the same, each in a blink: order, twists, each half's slots.
  corners_ = BreadthFirstDistances(
      kCornerOrders, 0, kMoves, [&t](std::size_t s, int m) { return t.CornerOrder(static_cast<int>(s), m); }, 1);
  twists_ = BreadthFirstDistances(
      kCornerTwists, 0, kMoves, [&t](std::size_t s, int m) { return t.CornerTwist(static_cast<int>(s), m); }, 1);
  // Shifting by six bits drops the flips, which do not influence where the edges go. These tables
  // are therefore indexed by arrangement alone, and Estimate must shift the same way.
  for (const int first : {0, 6}) {
    (first == 0 ? lowEdges_ : highEdges_) = BreadthFirstDistances(
        kEdgeArrangements, static_cast<std::size_t>(HalfEdgesOf(SolvedCubies(), first) >> 6), kMoves,
        [&t](std::size_t s, int m) { return t.HalfEdges(static_cast<std::uint32_t>(s) << 6, m) >> 6; }, 1);
  }
}

// Each table ignores part of the cube, so its distance never exceeds the true one, and neither
// does the largest of them. Adding them would break this, since one move can bring corners and
// edges nearer at once.
int ThreeCubeSolver::Estimate(const ThreeCubeCoordinates& c) const {
  if (tables_ == Tables::kStrong) {
    return std::max({corners_[static_cast<std::size_t>(c.cornerOrder) * kCornerTwists + c.cornerTwist],
                     lowEdges_[c.lowEdges], highEdges_[c.highEdges]});
  }
  return std::max(
      {corners_[c.cornerOrder], twists_[c.cornerTwist], lowEdges_[c.lowEdges >> 6], highEdges_[c.highEdges >> 6]});
}

int ThreeCubeSolver::LowerBound(const Cubies& position) const { return Estimate(CoordinatesOf(position)); }

// On success `path` holds the moves to solved; on failure it is as it was on entry. False means
// either that the bound was exhausted or that the budget ran out, which the caller tells apart by
// a negative `nodesLeft`.
bool ThreeCubeSolver::Search(const ThreeCubeCoordinates& position, int depth, int bound, int last, bool runOfTwo,
                             std::vector<int>& path, std::int64_t& nodesLeft, int& nextBound) const {
  const int estimate = depth + Estimate(position);
  if (estimate > bound) {
    // The smallest estimate that went over the bound becomes the next bound to try.
    nextBound = std::min(nextBound, estimate);
    return false;
  }
  if (position.cornerOrder == solved_.cornerOrder && position.cornerTwist == solved_.cornerTwist &&
      position.lowEdges == solved_.lowEdges && position.highEdges == solved_.highEdges)
    return true;
  if (depth == bound) return false;
  const ThreeCubeMoveTables& t = ThreeCubeMoveTables::Get();
  for (int move = 0; move < kMoves; ++move) {
    const bool sameAxis = last >= 0 && MoveAxis(move) == MoveAxis(last);
    if (sameAxis && (runOfTwo || !twoMoveRuns_[static_cast<std::size_t>(last % 6)][static_cast<std::size_t>(move % 6)]))
      continue;
    // Once negative, the count stops every enclosing loop at its next move too, so the whole
    // search unwinds quickly.
    if (--nodesLeft < 0) return false;
    path.push_back(move);
    if (Search(t.Turned(position, move), depth + 1, bound, move, sameAxis, path, nodesLeft, nextBound)) return true;
    path.pop_back();
  }
  return false;
}

// `knownLength` must really reach the position, because it is taken as the upper bound unchecked.
// If the bounds meet without a way being found, `shortestShuffle` stays empty and the caller's own
// shuffle is already a shortest one.
ThreeCubeBounds ThreeCubeSolver::Solve(const Cubies& position, int knownLength, std::int64_t nodeBudget) const {
  const ThreeCubeCoordinates start = CoordinatesOf(position);
  ThreeCubeBounds bounds{std::min(knownLength, Estimate(start)), knownLength, {}};
  // One budget covers all the bounds together, not each in turn.
  std::int64_t nodesLeft = nodeBudget;
  while (bounds.lower < bounds.upper) {
    std::vector<int> path;
    int nextBound = bounds.upper;
    if (Search(start, 0, bounds.lower, -1, false, path, nodesLeft, nextBound)) {
      // The way out, turned around, is the way in.
      std::vector<int> in(path.rbegin(), path.rend());
      // Reversed order needs reversed turns as well: the way out 0, 9 gives the way in 8, 1.
      for (int& move : in) move ^= 1;
      bounds.upper = bounds.lower;
      bounds.shortestShuffle = ThreeCubeCodes(in);
      return bounds;
    }
    // An unfinished bound proves nothing, so `lower` keeps its last value. Exactly 0 left still
    // means the bound was finished.
    if (nodesLeft < 0) return bounds;
    bounds.lower = std::min(bounds.upper, nextBound);
  }
  return bounds;
}

// Depths rise from 0, so the first success is the distance itself; a position farther than
// `maxDepth` gives nullopt.
std::optional<int> PlainThreeCubeDistance(const Cubies& position, int maxDepth) {
  for (int depth = 0; depth <= maxDepth; ++depth) {
    if (PlainSearch(position, depth)) return depth;
  }
  return std::nullopt;
}

}  // namespace tools
