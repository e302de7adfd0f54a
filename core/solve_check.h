#pragma once
// The pure part of the solve check. A sticker kind (1 +Z, 2 -Z, 3 +X, 4 -X,
// 5 +Y, 6 -Y: the face its colour starts on) is complete when every active
// sticker of that kind faces the way the first one found faces, each
// component within 0.01. Missions ask for sets of complete kinds.

#include <cstdint>
#include <initializer_list>

#include "platform/math.h"

namespace game {

inline constexpr int kStickerKinds = 6;

// Bit k - 1 stands for kind k.
using KindSet = std::uint8_t;
inline constexpr KindSet kAllKinds = 0b111111;
constexpr KindSet Kinds(std::initializer_list<int> kinds) {
  KindSet set = 0;
  for (int kind : kinds) set = static_cast<KindSet>(set | (1u << (kind - 1)));
  return set;
}

// Streams the active stickers in the scan order of the cube; allocates nothing.
class KindCompletion {
 public:
  static constexpr float kTolerance = 0.01f;

  // `kind` 1 ... 6; the first facing of a kind becomes its reference.
  void Add(int kind, platform::Vec3 facing);
  // Kinds without any sticker count as complete.
  KindSet complete() const { return static_cast<KindSet>(kAllKinds & ~incomplete_); }

 private:
  platform::Vec3 reference_[kStickerKinds]{};
  KindSet seen_ = 0;
  KindSet incomplete_ = 0;
};

// Whether the complete kinds meet the mission of a classic mode 2 ... 8; any
// other mode is met.
bool OtherMissionMet(int gameStyle, KindSet complete);

}  // namespace game
