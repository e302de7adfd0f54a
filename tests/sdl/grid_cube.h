#pragma once
// A cube of cubie bodies on a grid, with one layer turned: what the body
// finders are tested on.

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/body_faces.h"

namespace platform::sdl::testing {

namespace faces {
inline constexpr std::uint8_t kPlusX = 1, kMinusX = 2, kPlusY = 4, kMinusY = 8, kPlusZ = 16, kMinusZ = 32;
}  // namespace faces

// An n x n x n cube of bodies, placed by `cube`, with the layer x == turnedLayer
// turned by `turnDegrees` about the cube's X axis.
struct GridCube {
  int n = 3;
  platform::Mat4 cube{1.0f};
  int turnedLayer = -1;
  float turnDegrees = 0.0f;

  int Index(int x, int y, int z) const { return (x * n + y) * n + z; }

  std::vector<BodyPlacement> Bodies() const {
    std::vector<BodyPlacement> bodies;
    const float middle = static_cast<float>(n - 1) * 0.5f;
    for (int x = 0; x < n; ++x) {
      for (int y = 0; y < n; ++y) {
        for (int z = 0; z < n; ++z) {
          platform::Mat4 turn{1.0f};
          if (x == turnedLayer)
            turn = glm::rotate(platform::Mat4{1.0f}, glm::radians(turnDegrees), platform::Vec3{1, 0, 0});
          const platform::Vec3 cell{static_cast<float>(x) - middle, static_cast<float>(y) - middle,
                                    static_cast<float>(z) - middle};
          bodies.push_back(BodyPlacement{cube * turn * glm::translate(platform::Mat4{1.0f}, cell), true});
        }
      }
    }
    return bodies;
  }

  // The faces on the outside of the whole cube.
  std::uint8_t Shell(int x, int y, int z) const {
    using namespace faces;
    std::uint8_t shell = 0;
    if (x == n - 1) shell |= kPlusX;
    if (x == 0) shell |= kMinusX;
    if (y == n - 1) shell |= kPlusY;
    if (y == 0) shell |= kMinusY;
    if (z == n - 1) shell |= kPlusZ;
    if (z == 0) shell |= kMinusZ;
    return shell;
  }
};

}  // namespace platform::sdl::testing
