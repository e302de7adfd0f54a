#pragma once
// The pieces of a 2x2x2 or 3x3x3 cube as slots and twists, for the solvers of
// the table maker. Whole-cube orientation is taken out: a 2x2x2 is turned so
// that its corner at layers (2, 2, 2) is home, a 3x3x3 so that its centres are.
// Slots and pieces share numbers: piece i is at home in slot i.

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

namespace tools {

struct Cubies {
  std::array<std::uint8_t, 8> cornerPiece{};  // the piece in each corner slot
  std::array<std::uint8_t, 8> cornerTwist{};  // 0..2
  std::array<std::uint8_t, 12> edgePiece{};
  std::array<std::uint8_t, 12> edgeFlip{};
  bool operator==(const Cubies&) const = default;
  bool operator<(const Cubies& other) const {
    return std::tie(cornerPiece, cornerTwist, edgePiece, edgeFlip) <
           std::tie(other.cornerPiece, other.cornerTwist, other.edgePiece, other.edgeFlip);
  }
};

inline constexpr int kCornerSlots = 8;
inline constexpr int kEdgeSlots = 12;
// The 2x2x2's corner at layers (2, 2, 2), which never moves.
inline constexpr int kFixedCorner = 7;

Cubies SolvedCubies();
// The position `first` followed by the moves of `then` (a position reached
// from solved). Valid for positions of one normalised frame.
Cubies Then(const Cubies& first, const Cubies& then);
// The cube of size 2 or 3 after the move codes from solved, turned whole so
// that the fixed pieces are home. A 2x2x2 has no edges: they stay solved.
Cubies CubiesAfter(int size, const std::vector<int>& codes);

}  // namespace tools
