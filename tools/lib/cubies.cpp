/*
 * Plays move codes on pieces held as coordinates, then reads the result back as slot numbers,
 * twists and flips. CubiesAfter places the pieces, TurnPieces moves them, and the rotation of the
 * whole cube is undone before slots are looked up. Then joins two such results by table lookup
 * alone, which relies on both being in that same frame.
 */
#include "tools/lib/cubies.h"

#include <cstdlib>

#include "tools/lib/quarter_turn.h"

namespace tools {
namespace {

using Vec = std::array<int, 3>;
// A rotation as the images of the three axes.
using Rotation = std::array<Vec, 3>;

constexpr Rotation kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Each r[axis] is the image of one axis, so the result is the sum of those images weighted by v.
Vec Apply(const Rotation& r, const Vec& v) {
  Vec out{};
  for (int i = 0; i < 3; ++i) {
    for (int axis = 0; axis < 3; ++axis) out[i] += r[axis][i] * v[axis];
  }
  return out;
}

// Transposing is enough because the images are perpendicular unit vectors; it would not invert a
// general matrix.
Rotation Inverse(const Rotation& r) {
  Rotation out{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) out[i][j] = r[j][i];
  }
  return out;
}

Vec Axis(int axis, int sign) {
  Vec v{};
  v[axis] = sign;
  return v;
}

// Slot places, one unit per layer from the centre.
Vec CornerPlace(int slot) { return {slot & 1 ? 1 : -1, slot & 2 ? 1 : -1, slot & 4 ? 1 : -1}; }

// The slot's group of four picks the axis with coordinate 0, and its low two bits give the other
// signs. Slot 6 has its zero on Y, Z at -1 and X at 1: (1, 0, -1).
Vec EdgePlace(int slot) {
  const int zeroAxis = slot / 4;
  Vec v{};
  v[(zeroAxis + 1) % 3] = slot & 1 ? 1 : -1;
  v[(zeroAxis + 2) % 3] = slot & 2 ? 1 : -1;
  return v;
}

// The faces a slot shows, in one turning sense for every slot, starting with
// the face a twist is measured from: Y first, then Z, then X.
std::array<Vec, 3> CornerFaces(int slot) {
  const Vec p = CornerPlace(slot);
  const Vec x = Axis(0, p[0]), y = Axis(1, p[1]), z = Axis(2, p[2]);
  // Neighbouring corners are mirror images, so the sign of the product decides the order of the
  // last two faces. Without the swap the twists would not add up modulo 3 in Then.
  if (p[0] * p[1] * p[2] > 0) return {y, z, x};
  return {y, x, z};
}

std::array<Vec, 2> EdgeFaces(int slot) {
  const Vec p = EdgePlace(slot);
  std::array<Vec, 2> faces{};
  int n = 0;
  for (const int axis : {1, 2, 0}) {
    if (p[axis] != 0) faces[n++] = Axis(axis, p[axis]);
  }
  return faces;
}

// home stays fixed while place and turn change together; turn is the whole rotation since the
// start.
struct Piece {
  int home;  // slot number
  bool corner;
  Vec place;
  Rotation turn;
};

int SlotAt(const Vec& place, bool corner) {
  const int count = corner ? kCornerSlots : kEdgeSlots;
  for (int slot = 0; slot < count; ++slot) {
    if ((corner ? CornerPlace(slot) : EdgePlace(slot)) == place) return slot;
  }
  std::abort();  // a place of this kind is always one of the slots
}

void TurnPieces(std::vector<Piece>& pieces, int size, int code) {
  const int axis = code / 18;
  const bool direction = code % 18 < 9;
  const int layer = code % 9;
  if (code < 0 || code > 53 || layer < 1 || layer > size) return;
  // Size 2 has no middle layer, so its layers map to -1 and 1; size 3 gives -1, 0 and 1.
  const int coordinate = size == 2 ? (layer == 1 ? -1 : 1) : layer - 2;
  for (Piece& piece : pieces) {
    if (piece.place[axis] != coordinate) continue;
    QuarterTurn(piece.place, axis, direction);
    // Turning each image puts this quarter turn after the rotation gathered so far.
    for (Vec& column : piece.turn) QuarterTurn(column, axis, direction);
  }
}

}  // namespace

Cubies SolvedCubies() {
  Cubies cubies;
  for (int i = 0; i < kCornerSlots; ++i) cubies.cornerPiece[i] = static_cast<std::uint8_t>(i);
  for (int i = 0; i < kEdgeSlots; ++i) cubies.edgePiece[i] = static_cast<std::uint8_t>(i);
  return cubies;
}

Cubies Then(const Cubies& first, const Cubies& then) {
  Cubies out;
  for (int i = 0; i < kCornerSlots; ++i) {
    const int from = then.cornerPiece[i];
    // Slot i takes what `first` left in slot `from`, and the twists add: 2 and 2 make 4, stored as
    // 1.
    out.cornerPiece[i] = first.cornerPiece[from];
    out.cornerTwist[i] = static_cast<std::uint8_t>((first.cornerTwist[from] + then.cornerTwist[i]) % 3);
  }
  for (int i = 0; i < kEdgeSlots; ++i) {
    const int from = then.edgePiece[i];
    out.edgePiece[i] = first.edgePiece[from];
    out.edgeFlip[i] = static_cast<std::uint8_t>(first.edgeFlip[from] ^ then.edgeFlip[i]);
  }
  return out;
}

Cubies CubiesAfter(int size, const std::vector<int>& codes) {
  std::vector<Piece> pieces;
  pieces.reserve(kCornerSlots + kEdgeSlots + 2);
  for (int slot = 0; slot < kCornerSlots; ++slot) pieces.push_back({slot, true, CornerPlace(slot), kIdentity});
  if (size == 3) {
    for (int slot = 0; slot < kEdgeSlots; ++slot) pieces.push_back({slot, false, EdgePlace(slot), kIdentity});
  }
  // Two centres are enough to tell the orientation of the 3x3x3.
  Piece xCentre{0, false, Axis(0, 1), kIdentity};
  Piece yCentre{0, false, Axis(1, 1), kIdentity};
  pieces.push_back(xCentre);
  pieces.push_back(yCentre);
  for (const int code : codes) TurnPieces(pieces, size, code);
  // The centres were pushed last, so they come off in reverse order. They must be gone before the
  // loop below, as they have no slot.
  yCentre = pieces.back();
  pieces.pop_back();
  xCentre = pieces.back();
  pieces.pop_back();

  // Pieces keep their list order while turning, so index 7 is still the corner that started in
  // slot 7. Its rotation is that of the whole 2x2x2.
  Rotation whole = pieces[kFixedCorner].turn;
  if (size == 3) {
    const Vec x = xCentre.place, y = yCentre.place;
    // The cross product of the X and Y images gives the Z image, which completes a proper
    // rotation.
    whole = {x, y, {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]}};
  }
  const Rotation back = Inverse(whole);

  Cubies cubies = SolvedCubies();
  for (const Piece& piece : pieces) {
    const Vec place = Apply(back, piece.place);
    const int slot = SlotAt(place, piece.corner);
    const Vec homeFace = piece.corner ? CornerFaces(piece.home)[0] : EdgeFaces(piece.home)[0];
    // Follows the face that twist is measured from at home; its index among the faces of the new
    // slot is the twist or flip.
    const Vec face = Apply(back, Apply(piece.turn, homeFace));
    if (piece.corner) {
      const auto faces = CornerFaces(slot);
      cubies.cornerPiece[slot] = static_cast<std::uint8_t>(piece.home);
      cubies.cornerTwist[slot] = static_cast<std::uint8_t>(face == faces[0] ? 0 : face == faces[1] ? 1 : 2);
    } else {
      cubies.edgePiece[slot] = static_cast<std::uint8_t>(piece.home);
      cubies.edgeFlip[slot] = face == EdgeFaces(slot)[0] ? 0 : 1;
    }
  }
  return cubies;
}

}  // namespace tools
