/*
 * Finds shortest 3x3x3 solutions by depth-first searches under a rising move limit. The
 * constructor fills distance tables for partial views of the cube, and `LowerBound` takes the
 * largest entry that applies. `Solve` runs `Search` at the proven lower bound, raises the bound
 * after each failed pass, and stops at a solution, at the known length or when the budget is
 * spent. A solution is inverted into a shuffle and translated by `ThreeCubeCodes`.
 * `PlainThreeCubeDistance` uses the same moves but none of the tables, which makes it an
 * independent check.
 */
#include "tools/lib/three_cube_solver.h"

#include <algorithm>
#include <array>

namespace tools {
namespace {

constexpr int kMoves = 18;
constexpr std::uint8_t kUnreached = 0xFF;

// Move m: axis m / 6; (m % 6) / 2 is layer 1, layer 3 or both; m % 2 the
// code's direction (0 true). m ^ 1 undoes m.
int MoveAxis(int move) { return move / 6; }
int DirectionBit(int move) { return move % 2; }
int MoveKind(int move) { return (move % 6) / 2; }

// Reads the twists as base-3 digits. The last corner is left out because twists sum to 0 mod 3,
// which leaves 3^7 = 2187 values.
int CornerTwistIndex(const Cubies& c) {
  int index = 0;
  for (int i = kCornerSlots - 2; i >= 0; --i) index = index * 3 + c.cornerTwist[i];
  return index;
}

// The last flip follows from the others, as flips sum to an even number: 2^11 = 2048 values.
int EdgeFlipIndex(const Cubies& c) {
  int index = 0;
  for (int i = kEdgeSlots - 2; i >= 0; --i) index = index * 2 + c.edgeFlip[i];
  return index;
}

// Ranks the permutation by counting, for each slot, the smaller pieces after it. Solved gives 0;
// swapping the first two pieces gives a leading count of 1, worth 7! = 5040. The range is 8! =
// 40320.
int CornerOrderIndex(const Cubies& c) {
  int index = 0;
  for (int i = 0; i < kCornerSlots; ++i) {
    int smaller = 0;
    for (int j = i + 1; j < kCornerSlots; ++j) smaller += c.cornerPiece[j] < c.cornerPiece[i] ? 1 : 0;
    index = index * (kCornerSlots - i) + smaller;
  }
  return index;
}

// Where the six edges `first`..`first + 5` stand, as an arrangement of 6 of 12 slots.
template <int first>
int EdgeSlotsIndex(const Cubies& c) {
  std::array<int, 6> slotOf{};
  for (int slot = 0; slot < kEdgeSlots; ++slot) {
    const int piece = c.edgePiece[slot] - first;
    if (piece >= 0 && piece < 6) slotOf[piece] = slot;
  }
  int index = 0;
  for (int i = 0; i < 6; ++i) {
    // A slot's rank among those still free: with the first two edges in slots 0 and 5, the second
    // ranks 5 - 1 = 4. In all 12 * 11 * 10 * 9 * 8 * 7 = 665280 values.
    int rank = slotOf[i];
    for (int j = 0; j < i; ++j) rank -= slotOf[j] < slotOf[i] ? 1 : 0;
    index = index * (kEdgeSlots - i) + rank;
  }
  return index;
}

int TwistAndFlipIndex(const Cubies& c) { return CornerTwistIndex(c) * 2048 + EdgeFlipIndex(c); }

// A position with the given index under `index`: breadth-first over the
// moves from solved, the pattern's distance table is filled.
std::vector<std::uint8_t> PatternDistances(int (*index)(const Cubies&), int size) {
  // One position per index is enough to expand, because a move's effect on the index depends on
  // the index alone. `size` must cover the full range of `index`.
  std::vector<std::uint8_t> distance(static_cast<std::size_t>(size), kUnreached);
  std::vector<Cubies> frontier{SolvedCubies()};
  distance[static_cast<std::size_t>(index(frontier[0]))] = 0;
  std::vector<Cubies> next;
  for (std::uint8_t depth = 1; !frontier.empty(); ++depth) {
    next.clear();
    for (const Cubies& position : frontier) {
      for (const Cubies& move : ThreeCubeMoves()) {
        const Cubies to = Then(position, move);
        auto& d = distance[static_cast<std::size_t>(index(to))];
        // Levels are finished in order, so the first arrival is the shortest and must not be
        // overwritten.
        if (d != kUnreached) continue;
        d = depth;
        next.push_back(to);
      }
    }
    frontier.swap(next);
  }
  return distance;
}

bool Allowed(int move, int last, int beforeLast) {
  if (last < 0 || MoveAxis(move) != MoveAxis(last)) return true;
  // Turns of one axis commute: take each run in one order, never undo a
  // turn, and never make three alike (one the other way is shorter).
  if (move < last || move == (last ^ 1)) return false;
  return !(move == last && move == beforeLast);
}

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
      // The list order must follow the move numbering, since `Search` uses a move's number as its
      // index here. Move 9 is axis 1, layer 3, second direction: code 18 + 9 + 3 = 30.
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

// Turning a middle layer instead of the outer pair leaves the whole cube rotated, so later moves
// must be renamed. Moves {4, 6} become {11, 48}: after the middle turn, axis 1 points backwards
// along axis 2, so layer 1 becomes layer 3 and the direction flips, 36 + 9 + 3.
std::vector<int> ThreeCubeCodes(const std::vector<int>& moves) {
  // The search's axes as seen by the game's cube: images of X, Y and Z.
  std::array<std::array<int, 3>, 3> frame{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  std::vector<int> codes;
  for (const int move : moves) {
    const auto& image = frame[static_cast<std::size_t>(MoveAxis(move))];
    const int axis = image[0] != 0 ? 0 : image[1] != 0 ? 1 : 2;
    const bool flipped = image[axis] < 0;
    const bool direction = (DirectionBit(move) == 0) != flipped;
    if (MoveKind(move) == 2) {
      // The middle layer turned the other way, and the whole cube with it.
      codes.push_back(axis * 18 + (direction ? 9 : 0) + 2);
      for (auto& column : frame) {
        const int a = (axis + 1) % 3, b = (axis + 2) % 3;
        const int first = column[a], second = column[b];
        column[a] = direction ? second : -second;
        column[b] = direction ? -first : first;
      }
    } else {
      const int layer = 1 + 2 * MoveKind(move);
      codes.push_back(axis * 18 + (direction ? 0 : 9) + (flipped ? 4 - layer : layer));
    }
  }
  return codes;
}

// The sizes passed must match the index functions' ranges. The strong set joins twist and flip in
// one table of 2187 * 2048 entries, which bounds at least as well as the two separate ones.
ThreeCubeSolver::ThreeCubeSolver(Tables tables) {
  if (tables == Tables::kQuick) {
    patterns_.push_back({CornerTwistIndex, PatternDistances(CornerTwistIndex, 2187)});
    patterns_.push_back({EdgeFlipIndex, PatternDistances(EdgeFlipIndex, 2048)});
  } else {
    patterns_.push_back({TwistAndFlipIndex, PatternDistances(TwistAndFlipIndex, 2187 * 2048)});
    patterns_.push_back({EdgeSlotsIndex<0>, PatternDistances(EdgeSlotsIndex<0>, 665280)});
    patterns_.push_back({EdgeSlotsIndex<6>, PatternDistances(EdgeSlotsIndex<6>, 665280)});
  }
  patterns_.push_back({CornerOrderIndex, PatternDistances(CornerOrderIndex, 40320)});
}

// Each table ignores part of the cube and so can't exceed the true distance, and neither can their
// maximum. Adding them could, as one move counts in several tables.
int ThreeCubeSolver::LowerBound(const Cubies& position) const {
  int bound = 0;
  for (const Pattern& pattern : patterns_)
    bound = std::max<int>(bound, pattern.distance[static_cast<std::size_t>(pattern.index(position))]);
  return bound;
}

// False means either that no solution fits the bound or that the budget ran out; the caller tells
// them apart by a negative `nodesLeft`. `path` is a solution only on true.
bool ThreeCubeSolver::Search(const Cubies& position, int depth, int bound, int last, int beforeLast,
                             std::vector<int>& path, std::int64_t& nodesLeft, int& nextBound) const {
  const int estimate = depth + LowerBound(position);
  if (estimate > bound) {
    // The smallest estimate over the limit is the next limit worth trying, as nothing shorter can
    // succeed.
    nextBound = std::min(nextBound, estimate);
    return false;
  }
  if (position == SolvedCubies()) return true;
  for (int move = 0; move < kMoves; ++move) {
    if (!Allowed(move, last, beforeLast)) continue;
    if (--nodesLeft < 0) return false;
    path.push_back(move);
    if (Search(Then(position, ThreeCubeMoves()[static_cast<std::size_t>(move)]), depth + 1, bound, move, last, path,
               nodesLeft, nextBound))
      return true;
    path.pop_back();
  }
  return false;
}

// With a known length of 8 and a table bound of 6, a failed pass at 6 raises the bound to 7.
// Success there gives 7 for both bounds and a shuffle. Failure gives 8, which proves the known
// shuffle shortest and leaves `shortestShuffle` empty.
ThreeCubeBounds ThreeCubeSolver::Solve(const Cubies& position, int knownLength, std::int64_t nodeBudget) const {
  ThreeCubeBounds bounds{LowerBound(position), knownLength, {}};
  std::int64_t nodesLeft = nodeBudget;
  while (bounds.lower < bounds.upper) {
    std::vector<int> path;
    int nextBound = bounds.upper;
    if (Search(position, 0, bounds.lower, -1, -1, path, nodesLeft, nextBound)) {
      // The way out, turned around, is the way in.
      std::vector<int> in(path.rbegin(), path.rend());
      for (int& move : in) move ^= 1;
      bounds.upper = bounds.lower;
      bounds.shortestShuffle = ThreeCubeCodes(in);
      return bounds;
    }
    // An unfinished pass proves nothing about its limit, so `lower` stays at what the finished
    // passes showed.
    if (nodesLeft < 0) return bounds;
    bounds.lower = std::min(bounds.upper, nextBound);
  }
  return bounds;
}

std::optional<int> PlainThreeCubeDistance(const Cubies& position, int maxDepth) {
  // Depths rise from 0, so the first success is the distance. Without pruning the work grows up to
  // 18-fold per depth, so keep `maxDepth` small.
  for (int depth = 0; depth <= maxDepth; ++depth) {
    if (PlainSearch(position, depth)) return depth;
  }
  return std::nullopt;
}

}  // namespace tools
