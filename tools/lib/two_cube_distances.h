#pragma once
// The exact distance of every 2x2x2 position: a breadth-first search over
// quarter turns of any layer, whole-cube orientation free. With the corner at
// layers (2, 2, 2) held still, turns of the three layers without it reach
// everything: 7! corner orders times 3^6 twists, 3,674,160 positions.

#include <cstdint>
#include <vector>

#include "tools/lib/cubies.h"
#include "tools/lib/draws.h"

namespace tools {

class TwoCubeDistances {
 public:
  static constexpr int kPositions = 3674160;

  TwoCubeDistances();

  static int IndexOf(const Cubies& cubies);
  int Distance(int index) const { return distance_[static_cast<std::size_t>(index)]; }
  int DistanceAfter(const std::vector<int>& codes) const;
  // Positions by distance: entry d counts those d quarter turns from solved.
  std::vector<int> Histogram() const;
  // Every position at `distance`, in index order.
  std::vector<int> PositionsAt(int distance) const;
  // Move codes from solved to the position in exactly its distance, one of
  // the shortest ways, chosen by `draws`.
  std::vector<int> ShortestShuffleTo(int index, Draws& draws) const;

 private:
  int Next(int index, int move) const;

  std::vector<std::uint8_t> distance_;
  std::vector<std::uint16_t> orderMove_;  // [order * 6 + move]
  std::vector<std::uint16_t> twistMove_;  // [twist * 6 + move]
};

}  // namespace tools
