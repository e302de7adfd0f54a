/*
 * Judges from sticker facings which kinds are complete and whether those meet a classic mission.
 * The stickers stream through KindCompletion::Add, complete() turns the result into a bit set, and
 * OtherMissionMet compares that set with the mode's rule. Read complete() after the last sticker,
 * since a later one can still take a kind out.
 */
#include "core/solve_check.h"

#include <bit>
#include <cmath>

namespace game {
namespace {

constexpr KindSet kOppositePairs[] = {Kinds({1, 2}), Kinds({3, 4}), Kinds({5, 6})};

// Three-face sets of mode 6; the other three-face sets belong to mode 5.
constexpr KindSet kModeSixSets[] = {Kinds({2, 3, 4}), Kinds({1, 2, 4}), Kinds({1, 3, 4}), Kinds({1, 2, 3}),
                                    Kinds({1, 2, 5}), Kinds({1, 5, 6}), Kinds({1, 2, 6}), Kinds({2, 5, 6})};

bool HoldsOppositePair(KindSet set) {
  for (KindSet pair : kOppositePairs) {
    if ((set & pair) == pair) return true;
  }
  return false;
}

// Separates modes 7 and 8: {1, 2, 3, 5} touches all three pairs, while {1, 2, 3, 4} leaves 5 and 6
// out.
bool EveryPairTouched(KindSet set) {
  for (KindSet pair : kOppositePairs) {
    if ((set & pair) == 0) return false;
  }
  return true;
}

bool IsModeSixSet(KindSet set) {
  for (KindSet modeSix : kModeSixSets) {
    if (set == modeSix) return true;
  }
  return false;
}

}  // namespace

void KindCompletion::Add(int kind, platform::Vec3 facing) {
  if (kind < 1 || kind > kStickerKinds) return;
  const auto bit = static_cast<KindSet>(1u << (kind - 1));
  platform::Vec3& reference = reference_[kind - 1];
  if ((seen_ & bit) == 0) {
    seen_ = static_cast<KindSet>(seen_ | bit);
    reference = facing;
    return;
  }
  // Measured against the first facing, not the previous one, so small deviations cannot add up
  // unnoticed. Once set, the incomplete bit stays.
  const platform::Vec3 difference = glm::abs(facing - reference);
  if (difference.x > kTolerance || difference.y > kTolerance || difference.z > kTolerance) {
    incomplete_ = static_cast<KindSet>(incomplete_ | bit);
  }
}

bool OtherMissionMet(int gameStyle, KindSet complete) {
  const int count = std::popcount(static_cast<unsigned>(complete));
  switch (gameStyle) {
    case 2: return count == 1;
    case 3: return count == 2 && !HoldsOppositePair(complete);
    case 4: return count == 2 && HoldsOppositePair(complete);
    case 5: return count == 3 && !IsModeSixSet(complete);
    case 6: return count == 3 && IsModeSixSet(complete);
    case 7: return count == 4 && EveryPairTouched(complete);
    case 8: return count == 4 && !EveryPairTouched(complete);
    default: return true;
  }
}

}  // namespace game
