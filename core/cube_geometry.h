#pragma once
// Where cubies sit: the centred grid of an N-cube, and the snapping that puts
// a cubie back exactly on it after a quarter turn, so long games never drift.

#include <optional>

#include "platform/math.h"

namespace game {

// Coordinate of grid index t (0 ... N - 1) of an N-cube whose cubies have edge
// `edge`: edge x (t - (N - 1) / 2), so the grid is centred on 0.
float GridCoordinate(int t, int cubeSize, float edge);

// The creation index of the cubie whose home layer numbers are (x, y, z):
// (z - 1) N^2 + (y - 1) N + (x - 1); nothing outside 1 ... N.
std::optional<int> HomeIndex(int lineX, int lineY, int lineZ, int cubeSize);

// The rotation among the 24 quarter-turn orientations nearest to `rotation`,
// or nothing when it is not near one (a turn stopped half way).
std::optional<platform::Quat> NearestQuarterTurnRotation(platform::Quat rotation);

}  // namespace game
