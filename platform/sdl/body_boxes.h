#pragma once
// Merges the cubie bodies that move as one into boxes: the bodies of one style
// whose axes line up and whose centres sit on one grid form a group (the still
// block, the turning layer), and a group's cells split along empty planes
// into full boxes. The still cube is then one box, a turning middle layer
// three. Bodies that fill no box (gaps, two in one place, uneven scales or
// see-through) stay single. Pure: no GL.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/body_faces.h"

namespace platform::sdl {

struct BodyBox {
  Mat4 frame;            // the first body's axes and edge, centred on the box
  Vec3 halfCells{0.5f};  // half the box's size in cells along the frame's axes
  int firstBody = 0;     // whose look the box takes
};

class BodyBoxFinder {
 public:
  // Bodies with equal styles look the same. boxed[i] tells whether body i is
  // drawn as part of a box. Keeps its buffers between calls.
  void Find(std::span<const BodyPlacement> bodies, std::span<const std::uint32_t> styles, std::vector<BodyBox>& boxes,
            std::vector<std::uint8_t>& boxed);

 private:
  struct Group {
    int first = 0;
    std::uint32_t style = 0;
    Vec3 axes[3];
    Vec3 origin{0.0f};
    float edge = 0.0f;
    int low[3] = {0, 0, 0};
    int high[3] = {0, 0, 0};
  };
  struct Cell {
    int body = 0;
    int group = 0;
    int at[3] = {0, 0, 0};
  };
  int GroupOf(std::size_t body, const BodyPlacement& placement, std::uint32_t style, int at[3]);
  void Split(const Group& group, const int low[3], const int high[3], std::vector<BodyBox>& boxes,
             std::vector<std::uint8_t>& boxed);
  int& Occupant(const Group& group, const int at[3]);

  std::vector<Group> groups_;
  std::vector<Cell> cells_;
  std::vector<int> occupancy_;  // the current group's cells: body index or -1
};

}  // namespace platform::sdl
