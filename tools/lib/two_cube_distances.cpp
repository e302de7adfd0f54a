/*
 * Holds the exact distance of each 2x2x2 position, with one corner held still so that whole-cube
 * rotations don't count. A position's number is corner order * 729 + twist. The constructor first
 * tabulates how the six turns change each half, then walks breadth-first from solved using `Next`
 * alone. Later queries are lookups, and `ShortestShuffleTo` follows falling distances back to
 * solved.
 */
#include "tools/lib/two_cube_distances.h"

#include <algorithm>

namespace tools {
namespace {

constexpr int kMoves = 6;
constexpr int kOrders = 5040;  // 7!
constexpr int kTwists = 729;   // 3^6
constexpr std::size_t kMoveSlots = kMoves;
constexpr std::uint8_t kUnreached = 0xFF;

// Quarter turns of the three layers 1, each way: they leave the fixed corner home.
int MoveCode(int move) { return (move / 2) * 18 + (move % 2) * 9 + 1; }
int Inverse(int code) { return code % 18 < 9 ? code + 9 : code - 9; }

// Ranks the order of the free corners by counting smaller pieces to the right of each slot. The
// fixed corner is left out because it doesn't move. Solved gives 0.
int OrderIndex(const Cubies& cubies) {
  int index = 0;
  for (int i = 0; i < kFixedCorner; ++i) {
    int smaller = 0;
    for (int j = i + 1; j < kFixedCorner; ++j) smaller += cubies.cornerPiece[j] < cubies.cornerPiece[i] ? 1 : 0;
    index = index * (kFixedCorner - i) + smaller;
  }
  return index;
}

// Undoes `OrderIndex`. The counts come off from the last slot, whose digit is lowest, and each
// then picks among the pieces still left: 720 is a leading count of 1, giving 1, 0, 2, 3, 4, 5, 6.
Cubies FromOrder(int index) {
  std::array<int, kFixedCorner> smaller{};
  for (int i = kFixedCorner - 1; i >= 0; --i) {
    smaller[i] = index % (kFixedCorner - i);
    index /= kFixedCorner - i;
  }
  Cubies cubies = SolvedCubies();
  std::vector<int> left{0, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i < kFixedCorner; ++i) {
    cubies.cornerPiece[i] = static_cast<std::uint8_t>(left[smaller[i]]);
    left.erase(left.begin() + smaller[i]);
  }
  return cubies;
}

int TwistIndex(const Cubies& cubies) {
  int index = 0;
  for (int i = kFixedCorner - 2; i >= 0; --i) index = index * 3 + cubies.cornerTwist[i];
  return index;
}

// The last free corner's twist follows from the others: twists sum to 0 mod 3.
Cubies FromTwist(int index) {
  Cubies cubies = SolvedCubies();
  int sum = 0;
  for (int i = 0; i < kFixedCorner - 1; ++i) {
    cubies.cornerTwist[i] = static_cast<std::uint8_t>(index % 3);
    sum += index % 3;
    index /= 3;
  }
  // The outer remainder turns 3 into 0 when the sum is already a multiple of 3. Index 1 has twists
  // 1, 0, 0, 0, 0, 0, so the last corner gets 2.
  cubies.cornerTwist[kFixedCorner - 1] = static_cast<std::uint8_t>((3 - sum % 3) % 3);
  return cubies;
}

}  // namespace

TwoCubeDistances::TwoCubeDistances()
    : distance_(kPositions, kUnreached), orderMove_(kOrders * kMoveSlots), twistMove_(kTwists * kMoveSlots) {
  // Order and twist change independently under a turn, so each half is tabulated with the other
  // left solved. That takes (5040 + 729) * 6 = 34,614 position products instead of about 22
  // million.
  for (int move = 0; move < kMoves; ++move) {
    const Cubies turn = CubiesAfter(2, {MoveCode(move)});
    for (int order = 0; order < kOrders; ++order)
      orderMove_[static_cast<std::size_t>(order) * kMoveSlots + static_cast<std::size_t>(move)] =
          static_cast<std::uint16_t>(OrderIndex(Then(FromOrder(order), turn)));
    for (int twist = 0; twist < kTwists; ++twist)
      twistMove_[static_cast<std::size_t>(twist) * kMoveSlots + static_cast<std::size_t>(move)] =
          static_cast<std::uint16_t>(TwistIndex(Then(FromTwist(twist), turn)));
  }
  std::vector<int> queue;
  // Entries are read through `head` and stay in the queue. An index enters once, when its distance
  // is set, so this reservation is enough.
  queue.reserve(kPositions);
  distance_[0] = 0;
  queue.push_back(0);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int index = queue[head];
    const auto next = static_cast<std::uint8_t>(distance_[static_cast<std::size_t>(index)] + 1);
    for (int move = 0; move < kMoves; ++move) {
      const int to = Next(index, move);
      if (distance_[static_cast<std::size_t>(to)] != kUnreached) continue;
      distance_[static_cast<std::size_t>(to)] = next;
      queue.push_back(to);
    }
  }
}

int TwoCubeDistances::Next(int index, int move) const {
  const auto order = static_cast<std::size_t>(index / kTwists);
  const auto twist = static_cast<std::size_t>(index % kTwists);
  return orderMove_[order * kMoveSlots + static_cast<std::size_t>(move)] * kTwists +
         twistMove_[twist * kMoveSlots + static_cast<std::size_t>(move)];
}

int TwoCubeDistances::IndexOf(const Cubies& cubies) { return OrderIndex(cubies) * kTwists + TwistIndex(cubies); }

int TwoCubeDistances::DistanceAfter(const std::vector<int>& codes) const {
  return Distance(IndexOf(CubiesAfter(2, codes)));
}

std::vector<int> TwoCubeDistances::Histogram() const {
  std::vector<int> counts;
  for (const std::uint8_t d : distance_) {
    if (d >= counts.size()) counts.resize(d + 1u, 0);
    ++counts[d];
  }
  return counts;
}

std::vector<int> TwoCubeDistances::PositionsAt(int distance) const {
  std::vector<int> positions;
  // Positions come in index order, which keeps seeded picks from the list reproducible.
  for (int index = 0; index < kPositions; ++index) {
    if (Distance(index) == distance) positions.push_back(index);
  }
  return positions;
}

// Walks from the position to solved, choosing at random among the turns that come one step closer.
// One exists at any distance above 0, because the turn that first reached the position can be
// undone. The result is as long as the distance, and empty for solved.
std::vector<int> TwoCubeDistances::ShortestShuffleTo(int index, Draws& draws) const {
  std::vector<int> shuffle;
  std::vector<int> closer;
  while (Distance(index) > 0) {
    closer.clear();
    for (int move = 0; move < kMoves; ++move) {
      if (Distance(Next(index, move)) == Distance(index) - 1) closer.push_back(move);
    }
    const int move = closer[static_cast<std::size_t>(draws.Int(0, static_cast<int>(closer.size()) - 1))];
    // The walk leads to solved but the shuffle must lead away from it, so each turn is stored
    // inverted and the list reversed at the end: turns 1, 19 become 28, 10.
    shuffle.push_back(Inverse(MoveCode(move)));
    index = Next(index, move);
  }
  std::reverse(shuffle.begin(), shuffle.end());
  return shuffle;
}

}  // namespace tools
