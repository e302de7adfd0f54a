/*
 * Packs a layer's quarter turn into one integer and back, and gives that turn's rotation axis and
 * its effect on a cubie's layer numbers. Encoding and decoding share one class layout, so they
 * must change together. The axis signs must likewise agree with the re-indexing.
 */
#include "core/move_code.h"

namespace game {
namespace {

constexpr int kAxisStride = 18;
constexpr int kFalseOffset = 9;

void ReindexOnce(CubeData& cubie, TurnAxis axis, int cubeSize) {
  // Mirroring keeps layers within 1 to cubeSize: at size 3, an X turn takes Y 1, Z 3 to Y 4 - 3 =
  // 1, Z 1.
  const int mirror = cubeSize + 1;
  switch (axis) {
    case TurnAxis::X: {
      const int oldY = cubie.lineY;
      cubie.lineY = mirror - cubie.lineZ;
      cubie.lineZ = oldY;
      break;
    }
    case TurnAxis::Y: {
      const int oldX = cubie.lineX;
      cubie.lineX = mirror - cubie.lineZ;
      cubie.lineZ = oldX;
      break;
    }
    case TurnAxis::Z: {
      const int oldX = cubie.lineX;
      cubie.lineX = mirror - cubie.lineY;
      cubie.lineY = oldX;
      break;
    }
  }
}

}  // namespace

LayerTurns OneLayer(const LayerTurn& turn) {
  LayerTurns one;
  one.turns[0] = turn;
  one.count = 1;
  return one;
}

// Layers 1 to 8 survive the round trip; 9 would usually decode as layer 0 of the next class.
int EncodeMoveCode(const LayerTurn& turn) {
  return kAxisStride * static_cast<int>(turn.axis) + (turn.direction ? 0 : kFalseOffset) + turn.layer;
}

std::optional<LayerTurn> DecodeMoveCode(int code) {
  if (code > kHighestMoveCode) return std::nullopt;
  // Upper bounds (exclusive, the last inclusive) of the six classes, in code order.
  constexpr int kBounds[] = {9, 18, 27, 36, 45};
  // Code 30 passes 9, 18 and 27, giving class 3: axis value 1, direction false, layer 30 - 27 = 3.
  int klass = 0;
  while (klass < 5 && code >= kBounds[klass]) ++klass;
  return LayerTurn{static_cast<TurnAxis>(klass / 2), klass % 2 == 0, code - kFalseOffset * klass};
}

std::optional<int> InverseMoveCode(int code) {
  const std::optional<LayerTurn> turn = DecodeMoveCode(code);
  if (!turn) return std::nullopt;
  return turn->direction ? code + kFalseOffset : code - kFalseOffset;
}

platform::Vec3 TurnAxisInCubeFrame(TurnAxis axis, bool direction) {
  const float sense = direction ? 1.0f : -1.0f;
  switch (axis) {
    case TurnAxis::X: return platform::kRight * sense;
    // Only Y flips its sign, because ReindexOnce carries X into Z there, against the cyclic order
    // of the other two axes.
    case TurnAxis::Y: return platform::kUp * -sense;
    case TurnAxis::Z: return platform::kForward * sense;
  }
  return platform::kRight;
}

int LayerAlong(TurnAxis axis, const CubeData& cubie) {
  switch (axis) {
    case TurnAxis::X: return cubie.lineX;
    case TurnAxis::Y: return cubie.lineY;
    case TurnAxis::Z: return cubie.lineZ;
  }
  return 0;
}

void Reindex(CubeData& cubie, TurnAxis axis, bool direction, int cubeSize) {
  // Three quarter turns forward equal one backward.
  const int steps = direction ? 1 : 3;
  for (int step = 0; step < steps; ++step) ReindexOnce(cubie, axis, cubeSize);
}

}  // namespace game
