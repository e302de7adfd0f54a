#pragma once
// The picture of a classic mission beside its words: the cube's six faces
// unfolded into a cross, the faces the mission asks for lit. Each mission
// shows one example of its arrangement, so the missions that share their
// words (two, three or four faces, next to each other or opposite) look apart.

#include <array>

#include "platform/component.h"

namespace platform {
class Image;
}

namespace game {

// The faces of the net, in the order of MissionPicture::faces.
enum class NetFace { Up, Left, Front, Right, Back, Down };
inline constexpr int kNetFaces = 6;

// The lit faces of classic mode 1 ... 8, bit i for NetFace i; none for another mode.
unsigned MissionNetFaces(int mode);

class MissionPicture : public platform::Component {
 public:
  std::array<platform::Image*, kNetFaces> faces{};

  void Show(int mode);
};

}  // namespace game
