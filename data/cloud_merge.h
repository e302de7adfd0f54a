#pragma once
// Merging a cloud copy of the save file into the saved progress: per cell the better of
// the two records is kept, so no merge ever loses a star or a best time.

#include <string_view>

#include "data/best_time.h"
#include "data/saved_progress.h"

namespace game {

// Merges the copy into the fields: the larger gold, items, versus counts,
// cleared-stage counts and stars; the shorter whole-cube, stage and classic
// times. Values of the copy that are missing or do not read count as absent;
// everything else of the copy is ignored. A text that is no save file merges
// nothing and returns false.
bool MergeCloudCopy(std::string_view copyText, SavedProgress& progress);

}  // namespace game
