#include "platform/sdl/meshes.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

constexpr float kPi = 3.14159265358979f;

void AddQuadIndices(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

}  // namespace

// A rounded cube is a grid on each face of a cube, pushed onto the surface of
// a box shrunk by the radius plus a sphere of that radius: the grid lines
// nearest the edges bend round them.
MeshData BuildRoundedCube(float radius, int segments) {
  radius = std::clamp(radius, 0.0f, 0.5f);
  segments = std::max(segments, 1);
  const float inner = 0.5f - radius;
  // Grid coordinates along one face axis: the flat middle, then the bends.
  std::vector<float> steps;
  for (int i = 0; i <= segments; ++i) {
    const float angle = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(segments);
    steps.push_back(-inner + radius * std::sin(angle));
  }
  for (int i = 0; i <= segments; ++i) {
    const float angle = kPi * 0.5f * static_cast<float>(i) / static_cast<float>(segments);
    steps.push_back(inner + radius * std::sin(angle));
  }
  if (radius <= 0.0f) steps = {-0.5f, 0.5f};
  const int n = static_cast<int>(steps.size());

  MeshData mesh;
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& normal : normals) {
    // Two axes along the face, chosen so that u x v = normal (counter-clockwise).
    const Vec3 uAxis = std::abs(normal.y) > 0.5f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    const Vec3 vAxis = glm::cross(normal, uAxis);
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n; ++i) {
        const Vec3 onCube =
            normal * 0.5f + uAxis * steps[static_cast<std::size_t>(i)] + vAxis * steps[static_cast<std::size_t>(j)];
        const Vec3 core = glm::clamp(onCube, Vec3{-inner}, Vec3{inner});
        const Vec3 offset = onCube - core;
        const float length = glm::length(offset);
        const Vec3 direction = length > 1e-6f ? offset / length : normal;
        const Vec3 position = radius > 0.0f ? core + direction * radius : onCube;
        const Vec2 uv{static_cast<float>(i) / static_cast<float>(n - 1),
                      static_cast<float>(j) / static_cast<float>(n - 1)};
        mesh.vertices.push_back({position, radius > 0.0f ? direction : normal, uv});
      }
    }
    for (int j = 0; j + 1 < n; ++j) {
      for (int i = 0; i + 1 < n; ++i) {
        const auto at = [&](int x, int y) { return static_cast<std::uint16_t>(base + y * n + x); };
        // Corners u x v = normal: (i,j) (i+1,j) (i+1,j+1) (i,j+1) wind counter-clockwise.
        AddQuadIndices(mesh, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
      }
    }
  }
  return mesh;
}

MeshData BuildRoundedCubeFace(float radius, int segments) {
  const MeshData cube = BuildRoundedCube(radius, segments);
  // Everything above the flat part of the side faces bends toward +Z.
  const float flatTop = 0.5f - std::clamp(radius, 0.0f, 0.5f) - 1e-4f;
  MeshData face;
  std::vector<int> remap(cube.vertices.size(), -1);
  for (std::size_t t = 0; t + 2 < cube.indices.size(); t += 3) {
    const std::uint16_t* corners = &cube.indices[t];
    if (std::any_of(corners, corners + 3, [&](std::uint16_t i) { return cube.vertices[i].position.z < flatTop; })) {
      continue;
    }
    for (int c = 0; c < 3; ++c) {
      int& index = remap[corners[c]];
      if (index < 0) {
        index = static_cast<int>(face.vertices.size());
        face.vertices.push_back(cube.vertices[corners[c]]);
      }
      face.indices.push_back(static_cast<std::uint16_t>(index));
    }
  }
  return face;
}

MeshData BuildSquare() {
  MeshData mesh;
  const Vec3 normal{0, 0, 1};
  for (const Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
    mesh.vertices.push_back({Vec3{corner, 0.0f}, normal, corner + Vec2{0.5f}});
  }
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

}  // namespace platform::sdl
