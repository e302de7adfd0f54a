#pragma once
// The quarter turn of the game's move codes on a vector of the cube's
// coordinates, shared by every cube model of the table maker.

#include <array>

namespace tools {

// Turns `v` a quarter about `axis`: the move code's direction true maps
// (a, b) to (-b, a) on the two other coordinates, false the other way.
inline void QuarterTurn(std::array<int, 3>& v, int axis, bool direction) {
  const int a = (axis + 1) % 3;
  const int b = (axis + 2) % 3;
  const int first = v[a];
  const int second = v[b];
  if (direction) {
    v[a] = -second;
    v[b] = first;
  } else {
    v[a] = second;
    v[b] = -first;
  }
}

}  // namespace tools
