/*
 * Finds hidden faces in two passes over the bodies. The first reduces each matrix to a centre,
 * unit axes and one edge length, and puts every true cube into an open-addressed hash table keyed
 * by binned centre and size. The second steps one edge outward from each face, looks up the body
 * centred there and clears the face's bit if the exact checks agree. The bins only propose a
 * candidate; the tolerances decide. Frames and table are rebuilt on each call, and only their
 * storage is kept.
 */
#include "platform/sdl/body_faces.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform::sdl {
namespace {

// Centres are binned at a quarter of the edge: neighbours land four bins apart
// and rounding noise of the transforms stays well inside a bin.
constexpr float kBinsPerEdge = 4.0f;
// A cosine of 0.999 is a tilt of about 2.6 degrees.
constexpr float kAligned = 0.999f;  // |cos| between axes taken as parallel
constexpr float kSameEdge = 1e-3f;  // relative difference of edges (and of places) taken as equal
// An edge of 1 falls in bin 0 and an edge of 2 in bin 64, so one bin spans about 1.1 % of size.
constexpr float kScaleBinsPerOctave = 64.0f;

}  // namespace

std::size_t BodyFaceFinder::Hash(const Cell& cell) {
  const auto part = [](int value) { return static_cast<std::size_t>(static_cast<std::uint32_t>(value)); };
  return (part(cell.x) * 73856093u) ^ (part(cell.y) * 19349663u) ^ (part(cell.z) * 83492791u) ^
         (part(cell.scale) * 2654435761u);
}

void BodyFaceFinder::Insert(Cell cell, int body) {
  // The table size is a power of two, so the mask replaces a modulo. Find keeps at least two slots
  // per body, so the probe is sure to reach an empty slot.
  const std::size_t mask = table_.size() - 1;
  for (std::size_t at = Hash(cell) & mask;; at = (at + 1) & mask) {
    if (table_[at].body < 0) {
      table_[at] = Slot{cell, body};
      return;
    }
    if (table_[at].cell == cell) return;  // two bodies in one place: the first one counts
  }
}

int BodyFaceFinder::Lookup(Cell cell) const {
  const std::size_t mask = table_.size() - 1;
  // An empty slot ends the search: entries are never removed during a pass, so a match would have
  // been met before it.
  for (std::size_t at = Hash(cell) & mask; table_[at].body >= 0; at = (at + 1) & mask) {
    if (table_[at].cell == cell) return table_[at].body;
  }
  return -1;
}

bool BodyFaceFinder::Covers(int neighbour, int body, Vec3 touching, std::span<const BodyPlacement> bodies) const {
  const Frame& a = frames_[static_cast<std::size_t>(body)];
  const Frame& b = frames_[static_cast<std::size_t>(neighbour)];
  if (b.edge <= 0.0f || std::abs(a.edge - b.edge) > kSameEdge * a.edge) return false;
  if (glm::length(b.centre - touching) > kSameEdge * a.edge) return false;  // a gap, or an overlap
  if (bodies[static_cast<std::size_t>(body)].opaque != bodies[static_cast<std::size_t>(neighbour)].opaque) return false;
  // A cube turned a quarter about any axis fills the same space, so each axis
  // only needs a parallel partner.
  for (const Vec3& axis : b.axes) {
    const float best = std::max({std::abs(glm::dot(axis, a.axes[0])), std::abs(glm::dot(axis, a.axes[1])),
                                 std::abs(glm::dot(axis, a.axes[2]))});
    if (best < kAligned) return false;
  }
  return true;
}

void BodyFaceFinder::Find(std::span<const BodyPlacement> bodies, std::vector<std::uint8_t>& shown) {
  shown.assign(bodies.size(), kAllBodyFaces);
  frames_.resize(bodies.size());
  const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(bodies.size() * 2, 16));
  // The table only grows: 27 bodies want bit_ceil(54) = 64 slots, and a later, smaller scene keeps
  // them.
  if (table_.size() < wanted) table_.resize(wanted);
  std::fill(table_.begin(), table_.end(), Slot{});

  const auto binOf = [](Vec3 point, float edge) {
    const Vec3 bins = glm::round(point * (kBinsPerEdge / edge));
    return Cell{static_cast<int>(bins.x), static_cast<int>(bins.y), static_cast<int>(bins.z),
                static_cast<int>(std::lround(std::log2(edge) * kScaleBinsPerOctave))};
  };
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const Mat4& model = bodies[i].model;
    Frame& frame = frames_[i];
    frame.centre = Vec3{model[3]};
    const float edges[3] = {glm::length(Vec3{model[0]}), glm::length(Vec3{model[1]}), glm::length(Vec3{model[2]})};
    frame.edge = edges[0];
    for (int axis = 0; axis < 3; ++axis) {
      // The zero test comes first and leaves the loop before the division below.
      if (edges[axis] <= 0.0f || std::abs(edges[axis] - edges[0]) > kSameEdge * edges[0]) {
        frame.edge = 0.0f;
        break;
      }
      frame.axes[axis] = Vec3{model[axis]} / edges[axis];
    }
    if (frame.edge <= 0.0f) continue;
    // For unit axes at right angles the triple product is 1 or -1; the absolute value lets
    // mirrored cubes through, while shear brings it towards 0.
    if (std::abs(glm::dot(glm::cross(frame.axes[0], frame.axes[1]), frame.axes[2])) < kAligned) {
      frame.edge = 0.0f;  // sheared
      continue;
    }
    Insert(binOf(frame.centre, frame.edge), static_cast<int>(i));
  }
  // This needs a pass of its own, because a neighbour may have a higher index. Bodies with edge 0
  // keep all their faces and, not being in the table, hide nobody else's.
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const Frame& frame = frames_[i];
    if (frame.edge <= 0.0f) continue;
    for (int face = 0; face < kBodyFaces; ++face) {
      // Face 3 gives axis 1 with a negative sign, so -Y, and hiding it turns 0x3F into 0x37.
      const Vec3 outward = frame.axes[face / 2] * (face % 2 == 0 ? 1.0f : -1.0f);
      const Vec3 touching = frame.centre + outward * frame.edge;
      const int neighbour = Lookup(binOf(touching, frame.edge));
      if (neighbour >= 0 && neighbour != static_cast<int>(i) &&
          Covers(neighbour, static_cast<int>(i), touching, bodies)) {
        shown[i] = static_cast<std::uint8_t>(shown[i] & ~(1u << face));
      }
    }
  }
}

}  // namespace platform::sdl
