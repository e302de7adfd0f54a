#pragma once
// The 3x3x3 (centres held still) as small numbers for a fast search: the
// order and the twists of the corners, and for each half of the edges their
// slots and flips. The move tables are made from the piece model's 18 search
// moves (ThreeCubeMoves), so they turn the cube as the game does.

#include <cstdint>
#include <vector>

#include "tools/lib/cubies.h"

namespace tools {

inline constexpr int kSearchMoves = 18;
inline constexpr int kCornerOrders = 40320;       // 8!
inline constexpr int kCornerTwists = 2187;        // 3^7
inline constexpr int kEdgeArrangements = 665280;  // six of twelve slots, in order
inline constexpr int kHalfEdgeStates = kEdgeArrangements * 64;

int CornerOrderOf(const Cubies& cubies);
int CornerTwistOf(const Cubies& cubies);
// The six edges `first` .. `first + 5` (first 0 or 6): arrangement x 64 + flips.
int HalfEdgesOf(const Cubies& cubies, int first);

struct ThreeCubeCoordinates {
  std::uint16_t cornerOrder;
  std::uint16_t cornerTwist;
  std::uint32_t lowEdges;   // edges 0 .. 5
  std::uint32_t highEdges;  // edges 6 .. 11
};

ThreeCubeCoordinates CoordinatesOf(const Cubies& cubies);

class ThreeCubeMoveTables {
 public:
  static const ThreeCubeMoveTables& Get();

  int CornerOrder(int order, int move) const {
    return order_[static_cast<std::size_t>(order) * kSearchMoves + static_cast<std::size_t>(move)];
  }
  int CornerTwist(int twist, int move) const {
    return twist_[static_cast<std::size_t>(twist) * kSearchMoves + static_cast<std::size_t>(move)];
  }
  // An entry keeps the new arrangement and, in its low six bits, the flips the move adds.
  std::uint32_t HalfEdges(std::uint32_t state, int move) const {
    const std::uint32_t entry =
        edges_[static_cast<std::size_t>(state >> 6) * kSearchMoves + static_cast<std::size_t>(move)];
    return (entry & ~63u) | ((entry ^ state) & 63u);
  }
  ThreeCubeCoordinates Turned(const ThreeCubeCoordinates& c, int move) const {
    return {static_cast<std::uint16_t>(CornerOrder(c.cornerOrder, move)),
            static_cast<std::uint16_t>(CornerTwist(c.cornerTwist, move)), HalfEdges(c.lowEdges, move),
            HalfEdges(c.highEdges, move)};
  }

 private:
  ThreeCubeMoveTables();

  std::vector<std::uint16_t> order_;
  std::vector<std::uint16_t> twist_;
  std::vector<std::uint32_t> edges_;
};

}  // namespace tools
