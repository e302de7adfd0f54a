#pragma once
// One cubie or touch tile of the cube and its layer numbers along X, Y and Z
// (1 ... N), and the component that tells a touch tile which cubie it covers.

#include <cstdint>

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

struct CubeData {
  CubeData() = default;
  CubeData(platform::GameObject* obj, std::int32_t lineXnum, std::int32_t lineYnum, std::int32_t lineZnum)
      : cubeObject(obj), lineX(lineXnum), lineY(lineYnum), lineZ(lineZnum) {}

  platform::GameObject* cubeObject = nullptr;
  std::int32_t lineX = 0;
  std::int32_t lineY = 0;
  std::int32_t lineZ = 0;
};

// Carried by every touch tile: the layer numbers of the cubie under the tile.
// Only the two numbers that lie in the tile's face are ever read.
class touchCheckData : public platform::Component {
 public:
  std::int32_t Xdata = 0;
  std::int32_t Ydata = 0;
  std::int32_t Zdata = 0;
};

}  // namespace game
