/*
 * Finds bodies that can be drawn together as larger boxes. A first pass gives each body a group
 * and a whole-number cell on that group's grid, widening the group's bounds as it goes. A second
 * pass, which needs the final bounds, fills one occupancy table per group and cuts it recursively
 * into full boxes. The table is shared and refilled for each group, so a group must be split
 * before the next one is laid out.
 */
#include "platform/sdl/body_boxes.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

constexpr float kAligned = 0.999f;  // |cos| between axes taken as parallel
constexpr float kSameEdge = 1e-3f;  // relative difference of edges taken as equal
constexpr float kOnGrid = 0.05f;    // of an edge, off a grid point
constexpr std::size_t kMaxGroups = 64;
constexpr long kMaxCells = 4096;  // a group's bounds beyond this stay single bodies

// Takes the edge from the first column and fails unless the other two match it. The triple product
// of unit axes reaches 1 or -1 only when they are perpendicular, so skewed bodies fail too, while
// mirrored ones pass.
bool UnitAxes(const Mat4& model, Vec3 axes[3], float& edge) {
  edge = glm::length(Vec3{model[0]});
  if (edge <= 0.0f) return false;
  for (int axis = 0; axis < 3; ++axis) {
    const float length = glm::length(Vec3{model[axis]});
    if (std::abs(length - edge) > kSameEdge * edge) return false;
    axes[axis] = Vec3{model[axis]} / length;
  }
  return std::abs(glm::dot(glm::cross(axes[0], axes[1]), axes[2])) >= kAligned;
}

// Order and sign of the axes do not matter, so a body given a quarter turn about one of its own
// axes still lines up.
bool Parallel(const Vec3 a[3], const Vec3 b[3]) {
  for (int i = 0; i < 3; ++i) {
    const float best =
        std::max({std::abs(glm::dot(a[i], b[0])), std::abs(glm::dot(a[i], b[1])), std::abs(glm::dot(a[i], b[2]))});
    if (best < kAligned) return false;
  }
  return true;
}

// Both bounds are inclusive: 0 to 2 on each axis makes 27 cells.
long Volume(const int low[3], const int high[3]) {
  long volume = 1;
  for (int k = 0; k < 3; ++k) volume *= high[k] - low[k] + 1;
  return volume;
}

}  // namespace

// Returns the first group the body fits and writes its cell to `at`, or starts a new group with
// this body at cell 0, 0, 0. With -1 the body stays single, and `at` must not be used.
int BodyBoxFinder::GroupOf(std::size_t body, const BodyPlacement& placement, std::uint32_t style, int at[3]) {
  Vec3 axes[3];
  float edge = 0.0f;
  if (!placement.opaque || !UnitAxes(placement.model, axes, edge)) return -1;
  const Vec3 centre{placement.model[3]};
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    const Group& group = groups_[g];
    if (group.style != style || std::abs(group.edge - edge) > kSameEdge * edge || !Parallel(axes, group.axes)) continue;
    // Measured in edges from the group's first body, so small errors do not add up from neighbour
    // to neighbour. A centre 2.02 edges along lands in cell 2; one at 2.4 is off this grid, and
    // the search goes on to the next group.
    const Vec3 offset = (centre - group.origin) / group.edge;
    bool onGrid = true;
    for (int k = 0; k < 3 && onGrid; ++k) {
      const float along = glm::dot(offset, group.axes[k]);
      at[k] = static_cast<int>(std::lround(along));
      onGrid = std::abs(along - static_cast<float>(at[k])) < kOnGrid;
    }
    if (onGrid) return static_cast<int>(g);
  }
  if (groups_.size() >= kMaxGroups) return -1;
  Group group;
  group.first = static_cast<int>(body);
  group.style = style;
  std::copy(axes, axes + 3, group.axes);
  group.origin = centre;
  group.edge = edge;
  groups_.push_back(group);
  std::fill(at, at + 3, 0);
  return static_cast<int>(groups_.size() - 1);
}

int& BodyBoxFinder::Occupant(const Group& group, const int at[3]) {
  const int y = group.high[1] - group.low[1] + 1;
  const int z = group.high[2] - group.low[2] + 1;
  // Cells may be negative, since the first body need not be at a corner; taking off the low bound
  // makes the index start at 0. `at` must lie within the group's bounds.
  const int index = ((at[0] - group.low[0]) * y + (at[1] - group.low[1])) * z + (at[2] - group.low[2]);
  return occupancy_[static_cast<std::size_t>(index)];
}

// Counts the bodies within the bounds, then does one of three things: emits a box if every cell is
// taken, cuts at an empty plane and recurses, or leaves the bodies single.
void BodyBoxFinder::Split(const Group& group, const int low[3], const int high[3], std::vector<BodyBox>& boxes,
                          std::vector<std::uint8_t>& boxed) {
  long count = 0;
  int any = -1;
  int at[3];
  for (at[0] = low[0]; at[0] <= high[0]; ++at[0]) {
    for (at[1] = low[1]; at[1] <= high[1]; ++at[1]) {
      for (at[2] = low[2]; at[2] <= high[2]; ++at[2]) {
        if (const int body = Occupant(group, at); body >= 0) {
          ++count;
          any = body;
        }
      }
    }
  }
  if (count == 0) return;
  if (count == Volume(low, high)) {
    BodyBox box;
    // Whichever body was met last will do, since a group shares one style.
    box.firstBody = any;
    Vec3 centre = group.origin;
    for (int k = 0; k < 3; ++k) {
      // Cells 0 to 2 have their middle (0 + 2) / 2 = 1 edge from the origin and a half size of 1.5
      // cells.
      centre += group.axes[k] * (group.edge * 0.5f * static_cast<float>(low[k] + high[k]));
      box.halfCells[k] = 0.5f * static_cast<float>(high[k] - low[k] + 1);
      box.frame[k] = Vec4{group.axes[k] * group.edge, 0.0f};
    }
    box.frame[3] = Vec4{centre, 1.0f};
    boxes.push_back(box);
    for (at[0] = low[0]; at[0] <= high[0]; ++at[0]) {
      for (at[1] = low[1]; at[1] <= high[1]; ++at[1]) {
        for (at[2] = low[2]; at[2] <= high[2]; ++at[2]) boxed[static_cast<std::size_t>(Occupant(group, at))] = 1;
      }
    }
    return;
  }
  // An empty plane parts the cells in two; without one they stay single bodies.
  for (int k = 0; k < 3; ++k) {
    for (int plane = low[k]; plane <= high[k]; ++plane) {
      int planeLow[3] = {low[0], low[1], low[2]};
      int planeHigh[3] = {high[0], high[1], high[2]};
      planeLow[k] = planeHigh[k] = plane;
      bool empty = true;
      for (at[0] = planeLow[0]; at[0] <= planeHigh[0] && empty; ++at[0]) {
        for (at[1] = planeLow[1]; at[1] <= planeHigh[1] && empty; ++at[1]) {
          for (at[2] = planeLow[2]; at[2] <= planeHigh[2] && empty; ++at[2]) empty = Occupant(group, at) < 0;
        }
      }
      // The first empty plane ends this call, as both sides are searched afresh. With cells 0 to 2
      // and plane 1 empty, the parts are 0 to 0 and 2 to 2. Each part is smaller than the whole,
      // so the recursion ends.
      if (!empty) continue;
      int before[3] = {high[0], high[1], high[2]};
      int after[3] = {low[0], low[1], low[2]};
      before[k] = plane - 1;
      after[k] = plane + 1;
      // A plane on the border leaves nothing on one side, and that side is skipped.
      if (before[k] >= low[k]) Split(group, low, before, boxes, boxed);
      if (after[k] <= high[k]) Split(group, after, high, boxes, boxed);
      return;
    }
  }
}

void BodyBoxFinder::Find(std::span<const BodyPlacement> bodies, std::span<const std::uint32_t> styles,
                         std::vector<BodyBox>& boxes, std::vector<std::uint8_t>& boxed) {
  // The outputs are cleared first, so results of an earlier call do not carry over. `styles` needs
  // an entry for each body.
  boxes.clear();
  boxed.assign(bodies.size(), 0);
  groups_.clear();
  cells_.clear();
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    Cell cell;
    cell.body = static_cast<int>(i);
    cell.group = GroupOf(i, bodies[i], styles[i], cell.at);
    if (cell.group < 0) continue;
    Group& group = groups_[static_cast<std::size_t>(cell.group)];
    // The body that started the group sets the bounds; later ones only widen them.
    const bool first = group.first == cell.body;
    for (int k = 0; k < 3; ++k) {
      group.low[k] = first ? cell.at[k] : std::min(group.low[k], cell.at[k]);
      group.high[k] = first ? cell.at[k] : std::max(group.high[k], cell.at[k]);
    }
    cells_.push_back(cell);
  }
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    const Group& group = groups_[g];
    const long volume = Volume(group.low, group.high);
    if (volume > kMaxCells) continue;
    occupancy_.assign(static_cast<std::size_t>(volume), -1);
    for (const Cell& cell : cells_) {
      if (cell.group != static_cast<int>(g)) continue;
      int& occupant = Occupant(group, cell.at);
      if (occupant < 0) occupant = cell.body;  // a second body in one place stays single
    }
    Split(group, group.low, group.high, boxes, boxed);
  }
}

}  // namespace platform::sdl
