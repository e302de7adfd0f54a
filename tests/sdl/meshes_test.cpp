/*
 * Checks that one face piece, drawn in six orientations, can stand in for a whole rounded cube.
 * Both meshes are built with the same radius and segment count, then their triangles are matched
 * by centroid, with the winding checked separately.
 */
#include "platform/sdl/meshes.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using platform::Mat4;
using platform::Vec3;
using platform::sdl::MeshData;

// `triangle` is the offset of its first index, a multiple of three, not the triangle's number.
Vec3 Centroid(const MeshData& mesh, std::size_t triangle, const Mat4& turn = Mat4{1.0f}) {
  Vec3 sum{0.0f};
  for (std::size_t c = 0; c < 3; ++c)
    sum += Vec3{turn * platform::Vec4{mesh.vertices[mesh.indices[triangle + c]].position, 1.0f}};
  return sum / 3.0f;
}

// Left unnormalised because the caller uses only the sign of a dot product.
Vec3 WoundNormal(const MeshData& mesh, std::size_t triangle) {
  const Vec3 a = mesh.vertices[mesh.indices[triangle]].position;
  const Vec3 b = mesh.vertices[mesh.indices[triangle + 1]].position;
  const Vec3 c = mesh.vertices[mesh.indices[triangle + 2]].position;
  return glm::cross(b - a, c - a);
}

TEST(MeshesTest, SixTurnedFacePiecesCoverTheWholeRoundedCube) {
  const float quarter = glm::radians(90.0f);
  const Mat4 identity{1.0f};
  // These carry the +Z piece to +X, -X, -Y, +Y, +Z and -Z in turn.
  const std::array<Mat4, 6> turns{glm::rotate(identity, quarter, Vec3{0, 1, 0}),
                                  glm::rotate(identity, -quarter, Vec3{0, 1, 0}),
                                  glm::rotate(identity, quarter, Vec3{1, 0, 0}),
                                  glm::rotate(identity, -quarter, Vec3{1, 0, 0}),
                                  identity,
                                  glm::rotate(identity, 2.0f * quarter, Vec3{0, 1, 0})};
  for (const float radius : {0.0f, 0.09f, 0.3f}) {
    for (const int segments : {1, 3}) {
      const MeshData cube = platform::sdl::BuildRoundedCube(radius, segments);
      const MeshData face = platform::sdl::BuildRoundedCubeFace(radius, segments);
      ASSERT_FALSE(face.indices.empty());
      ASSERT_LT(face.indices.size(), cube.indices.size());
      // The cube is centred on the origin, so an outward normal has a positive dot product with
      // the centroid.
      for (std::size_t t = 0; t < face.indices.size(); t += 3) {
        // Every triangle bends toward +Z and faces out of the cube.
        EXPECT_GT(glm::dot(WoundNormal(face, t), Centroid(face, t)), 0.0f);
        // The piece may reach back only as far as the rounding: z is at least 0.2 for radius 0.3,
        // and 0.5 for radius 0, less the tolerance.
        EXPECT_GE(Centroid(face, t).z, 0.5f - radius - 1e-4f);
      }
      for (std::size_t t = 0; t < cube.indices.size(); t += 3) {
        const Vec3 wanted = Centroid(cube, t);
        bool covered = false;
        for (const Mat4& turn : turns) {
          // Once a match is found, `!covered` also keeps the remaining turns from overwriting it.
          for (std::size_t f = 0; f < face.indices.size() && !covered; f += 3) {
            covered = glm::length(Centroid(face, f, turn) - wanted) < 1e-4f;
          }
        }
        EXPECT_TRUE(covered) << "radius " << radius << " segments " << segments << " triangle " << t / 3;
      }
    }
  }
}

}  // namespace
