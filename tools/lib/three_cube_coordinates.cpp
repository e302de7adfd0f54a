/*
 * Turns a piece-level position into four small numbers and tabulates what each of the 18 search
 * moves does to them. The encoders (CornerOrderOf, CornerTwistOf, HalfEdgesOf) and the decoders in
 * the unnamed namespace mirror each other and must change together, because the table constructor
 * decodes an index, turns the cubies and encodes the result. The tables are made once, on the
 * first Get(), from ThreeCubeMoves(); from then on a turn is only look-ups.
 */
#include "tools/lib/three_cube_coordinates.h"

#include <array>

#include "tools/lib/three_cube_solver.h"

namespace tools {
namespace {

constexpr int kTracked = 6;

// Pieces of the other half fall outside 0 .. 5 once `first` is subtracted, and are skipped.
std::array<int, kTracked> SlotsOf(const Cubies& cubies, int first) {
  std::array<int, kTracked> slotOf{};
  for (int slot = 0; slot < kEdgeSlots; ++slot) {
    const int piece = cubies.edgePiece[static_cast<std::size_t>(slot)] - first;
    if (piece >= 0 && piece < kTracked) slotOf[static_cast<std::size_t>(piece)] = slot;
  }
  return slotOf;
}

Cubies FromCornerOrder(int index) {
  // CornerOrderOf adds its digits from slot 0 on, so they come off from the last slot back, by
  // remainders of 1, 2, .. 8. Digit i is the place of slot i's piece among those not yet used:
  // index 5040 (7!) gives digit 1, then zeros, so the order 1, 0, 2, 3 ..
  std::array<int, kCornerSlots> smaller{};
  for (int i = kCornerSlots - 1; i >= 0; --i) {
    smaller[static_cast<std::size_t>(i)] = index % (kCornerSlots - i);
    index /= kCornerSlots - i;
  }
  Cubies cubies = SolvedCubies();
  std::vector<int> left{0, 1, 2, 3, 4, 5, 6, 7};
  for (int i = 0; i < kCornerSlots; ++i) {
    const auto at = left.begin() + smaller[static_cast<std::size_t>(i)];
    cubies.cornerPiece[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(*at);
    left.erase(at);
  }
  return cubies;
}

Cubies FromCornerTwist(int index) {
  Cubies cubies = SolvedCubies();
  int sum = 0;
  for (int i = 0; i < kCornerSlots - 1; ++i) {
    cubies.cornerTwist[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(index % 3);
    sum += index % 3;
    index /= 3;
  }
  // The twists of a reachable cube add up to a multiple of 3, so the last one follows: index 1
  // twists slot 0 by 1 and the last slot by 2. The outer % 3 turns a 3 into 0.
  cubies.cornerTwist[kCornerSlots - 1] = static_cast<std::uint8_t>((3 - sum % 3) % 3);
  return cubies;
}

// The six tracked edges (pieces 0 .. 5) in the slots of an arrangement, unflipped.
Cubies FromArrangement(int index) {
  std::array<int, kTracked> rank{};
  for (int i = kTracked - 1; i >= 0; --i) {
    rank[static_cast<std::size_t>(i)] = index % (kEdgeSlots - i);
    index /= kEdgeSlots - i;
  }
  std::vector<int> free{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  Cubies cubies = SolvedCubies();
  for (int i = 0; i < kTracked; ++i) {
    const auto at = free.begin() + rank[static_cast<std::size_t>(i)];
    cubies.edgePiece[static_cast<std::size_t>(*at)] = static_cast<std::uint8_t>(i);
    free.erase(at);
  }
  // The other six pieces only complete the cube; the edge table reads pieces 0 .. 5 alone.
  for (std::size_t i = 0; i < free.size(); ++i)
    cubies.edgePiece[static_cast<std::size_t>(free[i])] = static_cast<std::uint8_t>(kTracked + i);
  return cubies;
}

}  // namespace

int CornerOrderOf(const Cubies& c) {
  int index = 0;
  for (int i = 0; i < kCornerSlots; ++i) {
    int smaller = 0;
    for (int j = i + 1; j < kCornerSlots; ++j) smaller += c.cornerPiece[j] < c.cornerPiece[i] ? 1 : 0;
    index = index * (kCornerSlots - i) + smaller;
  }
  return index;
}

int CornerTwistOf(const Cubies& c) {
  int index = 0;
  // Slot 0 is the lowest base-3 digit, as FromCornerTwist expects: twists 1, 2, 0 .. give 1 + 2 *
  // 3 = 7.
  for (int i = kCornerSlots - 2; i >= 0; --i) index = index * 3 + c.cornerTwist[static_cast<std::size_t>(i)];
  return index;
}

int HalfEdgesOf(const Cubies& c, int first) {
  const std::array<int, kTracked> slotOf = SlotsOf(c, first);
  int index = 0;
  int flips = 0;
  for (int i = 0; i < kTracked; ++i) {
    // The rank counts only slots the earlier pieces left free: slots 1 and 3 for the first two
    // pieces give ranks 1 and 2.
    int rank = slotOf[static_cast<std::size_t>(i)];
    for (int j = 0; j < i; ++j)
      rank -= slotOf[static_cast<std::size_t>(j)] < slotOf[static_cast<std::size_t>(i)] ? 1 : 0;
    index = index * (kEdgeSlots - i) + rank;
    // Bit i belongs to the piece, not to its slot, so a flip stays in place when the piece moves
    // and HalfEdges can add flips by xor.
    flips |= c.edgeFlip[static_cast<std::size_t>(slotOf[static_cast<std::size_t>(i)])] << i;
  }
  return index * 64 + flips;
}

ThreeCubeCoordinates CoordinatesOf(const Cubies& c) {
  return {static_cast<std::uint16_t>(CornerOrderOf(c)), static_cast<std::uint16_t>(CornerTwistOf(c)),
          static_cast<std::uint32_t>(HalfEdgesOf(c, 0)), static_cast<std::uint32_t>(HalfEdgesOf(c, kTracked))};
}

const ThreeCubeMoveTables& ThreeCubeMoveTables::Get() {
  static const ThreeCubeMoveTables tables;
  return tables;
}

ThreeCubeMoveTables::ThreeCubeMoveTables()
    : order_(static_cast<std::size_t>(kCornerOrders) * kSearchMoves),
      twist_(static_cast<std::size_t>(kCornerTwists) * kSearchMoves),
      edges_(static_cast<std::size_t>(kEdgeArrangements) * kSearchMoves) {
  const std::vector<Cubies>& moves = ThreeCubeMoves();
  for (int move = 0; move < kSearchMoves; ++move) {
    const Cubies& turn = moves[static_cast<std::size_t>(move)];
    for (int order = 0; order < kCornerOrders; ++order)
      order_[static_cast<std::size_t>(order) * kSearchMoves + static_cast<std::size_t>(move)] =
          static_cast<std::uint16_t>(CornerOrderOf(Then(FromCornerOrder(order), turn)));
    for (int twist = 0; twist < kCornerTwists; ++twist)
      twist_[static_cast<std::size_t>(twist) * kSearchMoves + static_cast<std::size_t>(move)] =
          static_cast<std::uint16_t>(CornerTwistOf(Then(FromCornerTwist(twist), turn)));
    // One table serves both halves, since a move treats an edge by its slot, whichever piece is
    // there. The start is unflipped, so the low six bits hold just the flips the move adds.
    for (int arrangement = 0; arrangement < kEdgeArrangements; ++arrangement)
      edges_[static_cast<std::size_t>(arrangement) * kSearchMoves + static_cast<std::size_t>(move)] =
          static_cast<std::uint32_t>(HalfEdgesOf(Then(FromArrangement(arrangement), turn), 0));
  }
}

}  // namespace tools
