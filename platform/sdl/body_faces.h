#pragma once
// Which faces of the cubie bodies can be seen. A face pressed flat against a
// neighbouring body of the same size, aligned with it and of the same opacity,
// is hidden: a still cube draws only its shell, while the faces along a turning
// layer, whose neighbours are tilted, show. Pure: no GL.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math.h"

namespace platform::sdl {

// Faces in the order +X, -X, +Y, -Y, +Z, -Z of a body's own axes.
inline constexpr int kBodyFaces = 6;
inline constexpr std::uint8_t kAllBodyFaces = 0x3F;

struct BodyPlacement {
  Mat4 model;  // a cube of edge 1 centred on the origin, placed in the world
  bool opaque = true;
};

class BodyFaceFinder {
 public:
  // Bit f of shown[i] is set when face f of bodies[i] may be seen. Keeps its
  // table between calls, so a scene of steady size allocates nothing.
  void Find(std::span<const BodyPlacement> bodies, std::vector<std::uint8_t>& shown);

 private:
  struct Cell {
    int x = 0, y = 0, z = 0;
    int scale = 0;  // the edge, binned on a log scale: bodies of other sizes never meet
    bool operator==(const Cell&) const = default;
  };
  struct Slot {
    Cell cell;
    int body = -1;  // -1: empty
  };
  struct Frame {
    Vec3 axes[3];
    Vec3 centre;
    float edge = 0.0f;  // 0 when the body is not a cube (sheared or unevenly scaled)
  };

  static std::size_t Hash(const Cell& cell);
  void Insert(Cell cell, int body);
  int Lookup(Cell cell) const;
  bool Covers(int neighbour, int body, Vec3 touching, std::span<const BodyPlacement> bodies) const;

  std::vector<Frame> frames_;
  std::vector<Slot> table_;
};

}  // namespace platform::sdl
