#include "text/mission_picture.h"

#include <cstddef>

#include "platform/theme.h"
#include "platform/ui.h"

namespace game {
namespace {

constexpr unsigned Bit(NetFace face) { return 1u << static_cast<unsigned>(face); }

constexpr unsigned kUp = Bit(NetFace::Up);
constexpr unsigned kLeft = Bit(NetFace::Left);
constexpr unsigned kFront = Bit(NetFace::Front);
constexpr unsigned kRight = Bit(NetFace::Right);
constexpr unsigned kBack = Bit(NetFace::Back);
constexpr unsigned kDown = Bit(NetFace::Down);

// By mode - 1.
constexpr std::array<unsigned, 8> kMissionFaces{
    kUp | kLeft | kFront | kRight | kBack | kDown,  // all six
    kFront,                                         // one
    kFront | kUp,                                   // two next to each other
    kUp | kDown,                                    // two opposite
    kFront | kUp | kRight,                          // three around a corner
    kUp | kDown | kFront,                           // three with an opposite pair
    kUp | kLeft | kBack | kDown,                    // four, the two left next to each other
    kLeft | kFront | kRight | kBack,                // four, the two left opposite
};

}  // namespace

unsigned MissionNetFaces(int mode) {
  if (mode < 1 || mode > static_cast<int>(kMissionFaces.size())) return 0;
  return kMissionFaces[static_cast<std::size_t>(mode - 1)];
}

void MissionPicture::Show(int mode) {
  const unsigned lit = MissionNetFaces(mode);
  for (std::size_t face = 0; face < faces.size(); ++face) {
    if (faces[face] == nullptr) continue;
    faces[face]->color = (lit & (1u << face)) != 0 ? platform::theme::kStar : platform::theme::kStarLost;
  }
}

}  // namespace game
