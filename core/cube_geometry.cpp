#include "core/cube_geometry.h"

#include <cmath>

namespace game {

float GridCoordinate(int t, int cubeSize, float edge) {
  return edge * (static_cast<float>(t) - static_cast<float>(cubeSize - 1) * 0.5f);
}

std::optional<int> HomeIndex(int lineX, int lineY, int lineZ, int cubeSize) {
  const auto inside = [cubeSize](int line) { return line >= 1 && line <= cubeSize; };
  if (!inside(lineX) || !inside(lineY) || !inside(lineZ)) return std::nullopt;
  return ((lineZ - 1) * cubeSize + (lineY - 1)) * cubeSize + (lineX - 1);
}

std::optional<platform::Quat> NearestQuarterTurnRotation(platform::Quat rotation) {
  // The 24 rotations' quaternions have components of the magnitudes below, in
  // three patterns: one 1 (a half turn or none), two 1/sqrt2 (a quarter turn or
  // an edge half turn), or four 1/2 (a corner third turn). Plain float work:
  // this runs for every cubie of every finished turn.
  constexpr float kMagnitudes[] = {0.0f, 0.5f, 0.70710678f, 1.0f};
  constexpr float kNearEnough = 0.01f;
  float* components[] = {&rotation.w, &rotation.x, &rotation.y, &rotation.z};
  int countOf[4] = {0, 0, 0, 0};
  for (float* component : components) {
    const float magnitude = std::abs(*component);
    int nearest = 0;
    for (int candidate = 1; candidate < 4; ++candidate) {
      if (std::abs(magnitude - kMagnitudes[candidate]) < std::abs(magnitude - kMagnitudes[nearest]))
        nearest = candidate;
    }
    if (std::abs(magnitude - kMagnitudes[nearest]) > kNearEnough) return std::nullopt;
    *component = std::copysign(kMagnitudes[nearest], *component);
    ++countOf[nearest];
  }
  const bool onePattern =
      (countOf[3] == 1 && countOf[0] == 3) || (countOf[2] == 2 && countOf[0] == 2) || countOf[1] == 4;
  if (!onePattern) return std::nullopt;
  return rotation;
}

}  // namespace game
