#pragma once
// The quarter turn of the game's move codes on a vector of the cube's
// coordinates, for every cube model of the table maker. It is the game's own
// re-index (core/move_code.h), so the tools cannot turn a layer another way.

#include <algorithm>
#include <array>

#include "core/move_code.h"

namespace tools {

// Turns `v` (centred coordinates, any range) a quarter about `axis` as the
// game turns a cubie of a layer with that axis and direction.
inline void QuarterTurn(std::array<int, 3>& v, int axis, bool direction) {
  // Layer numbers 1 .. 2 reach + 1 hold every coordinate -reach .. reach.
  int reach = 0;
  for (const int c : v) reach = std::max(reach, c < 0 ? -c : c);
  game::CubeData cubie(nullptr, v[0] + reach + 1, v[1] + reach + 1, v[2] + reach + 1);
  game::Reindex(cubie, static_cast<game::TurnAxis>(axis), direction, 2 * reach + 1);
  v = {cubie.lineX - reach - 1, cubie.lineY - reach - 1, cubie.lineZ - reach - 1};
}

// +1 when direction true turns the cube's `axis` the right-handed way (the
// next axis towards the one after), -1 when it turns it the other way.
inline int TrueTurnSense(int axis) {
  std::array<int, 3> v{};
  v[(axis + 1) % 3] = 1;
  QuarterTurn(v, axis, true);
  return v[(axis + 2) % 3];
}

}  // namespace tools
