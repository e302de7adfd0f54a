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
// `radius` is the corner rounding as a fraction of the edge (0 .. 0.5).
MeshData BuildRoundedSquare(float radius, int segments);

}  // namespace platform::sdl
