#pragma once
// Layer turns as data: the move code that records a quarter turn, its one
// decoder, and the re-index that keeps a cubie's layer numbers equal to its
// place after the turn.
//
// code = 18 x axis (X 0, Y 1, Z 2) + 9 when the direction is false + layer.

#include <array>
#include <cstddef>
#include <optional>

#include "core/cube_data.h"
#include "platform/math.h"

namespace game {

enum class TurnAxis { X = 0, Y = 1, Z = 2 };

struct LayerTurn {
  TurnAxis axis = TurnAxis::X;
  bool direction = true;
  int layer = 1;

  bool operator==(const LayerTurn&) const = default;
};

// The layers one move turns together, about one axis and in one direction:
// a wide or multi-layer move is one turn of all of them.
inline constexpr std::size_t kMaxMoveLayers = 7;
struct LayerTurns {
  std::array<LayerTurn, kMaxMoveLayers> turns{};
  std::size_t count = 0;
};
LayerTurns OneLayer(const LayerTurn& turn);

inline constexpr int kHighestMoveCode = 53;

int EncodeMoveCode(const LayerTurn& turn);
// Classifies by the bounds 9, 18, 27, 36, 45 and 53; codes above 53 decode to nothing.
std::optional<LayerTurn> DecodeMoveCode(int code);
// The code of the opposite quarter turn (+9 for a direction-true move, -9 for a
// false one); nothing for a code that does not decode.
std::optional<int> InverseMoveCode(int code);

// The axis in the cube's own frame that the turn rotates about by a positive
// angle: X true +X, Y true -Y, Z true +Z; direction false flips it.
platform::Vec3 TurnAxisInCubeFrame(TurnAxis axis, bool direction);

// The layer number a cubie has along the turn's axis.
int LayerAlong(TurnAxis axis, const CubeData& cubie);

// New layer numbers after a quarter turn of a cubie in the turning layer of an
// N-cube: the one-step re-index once for direction true, three times for false.
void Reindex(CubeData& cubie, TurnAxis axis, bool direction, int cubeSize);

}  // namespace game
