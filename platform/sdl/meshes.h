#pragma once
// Geometry of the engine's mesh kinds, built once at start-up. Pure: no GL.
//
//   CubieBody  cube of edge 1 centred on the origin, edges rounded
//   Sticker    rounded square of edge 1 in the local XY plane, facing +Z
//   Box        plain cube of edge 1
//   Quad       square of edge 1 in the local XY plane, facing +Z
// Triangles wind counter-clockwise seen from outside, in the engine's
// right-handed object space.

#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace platform::sdl {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
};

// `radius` is the rounding of the edges as a fraction of the edge (0 .. 0.5).
MeshData BuildRoundedCube(float radius, int segments);
// The part of that rounded cube that bends toward +Z: the +Z face with the
// whole of the four edges and corners around it. Six of these, turned onto the
// six faces, cover the cube (the edges twice), so any face can be left out and
// the grooves along its neighbours' edges stay closed.
MeshData BuildRoundedCubeFace(float radius, int segments);
// The unit square facing +Z in two triangles: stickers round their corners in
// the fragment shader, and every triangle more would cost setup and shade the
// pixels along its edges twice.
MeshData BuildSquare();

}  // namespace platform::sdl
