#pragma once
// Merging a cloud copy of the save file into the store: per cell the better of
// the two records is kept, so no merge ever loses a star or a best time.

#include <array>
#include <string_view>

#include "data/h_data_manager.h"

namespace game {

// Hours, minutes, seconds and hundredths of one best-time slot.
using BestTime = std::array<int, 4>;

// Whether `candidate` replaces `kept`: it must be a real time (not 99999 hours)
// and shorter as one duration, or `kept` must be empty. Equal times keep `kept`.
bool IsBetterTime(const BestTime& kept, const BestTime& candidate);

// Merges the copy into the fields: the larger gold, items, versus counts,
// cleared-stage counts and stars; the shorter whole-cube, stage and classic
// times. Values of the copy that are missing or do not read count as absent;
// everything else of the copy is ignored. A text that is no save file merges
// nothing and returns false.
bool MergeCloudCopy(std::string_view copyText, hDataManager& store);

}  // namespace game
