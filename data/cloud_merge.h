#pragma once
// Merging a cloud copy of the save file into the saved progress. Every element
// of the save file has a rule, chosen so that no merge loses a star, a best
// time, a purchase or a finished step on either device.

#include <optional>
#include <string_view>

#include "data/best_time.h"
#include "data/saved_progress.h"

namespace game {

enum class MergeRule {
  kLarger,             // counts, gold, cleared stages, how far the review prompt was answered
  kSmaller,            // the whole-cube clear times
  kLargerPerCell,      // stars, stage by stage
  kBetterTime,         // a best-time slot, its four parts as one duration
  kEitherTrue,         // done on either device: the tutorial, the agreement
  kOwnedOnEitherSide,  // skins bought on either device; the one in use stays this device's
  kLaterDate,          // the day the daily reward was last paid, its three parts as one date
  kKeepLocal,          // this device's own: its identity, its sound setting, its menu cube
};

// The rule of a save-file element; nothing for a name the save file does not have.
std::optional<MergeRule> MergeRuleOf(std::string_view element);

// Merges the copy into the progress by the rules. Values of the copy that are
// missing, negative or do not read count as absent. A text that is no save
// file merges nothing and returns false.
bool MergeCloudCopy(std::string_view copyText, SavedProgress& progress);

}  // namespace game
