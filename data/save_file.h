#pragma once
// The save file "basicData.xml" as text, to and from the store's fields.

#include <string>
#include <string_view>

#include "data/h_data_manager.h"

namespace game {

// A new file: every element in order, without "iSaveCount" (289 elements).
std::string NewSaveFileText(const hDataManager& store);
// An existing file with each element's text set from the fields, looked up by
// name; elements it lacks are appended in order, "iSaveCount" among them. Text
// that is not a save file is replaced by a whole document.
std::string UpdatedSaveFileText(std::string_view existing, const hDataManager& store);
// Reads what the text holds into the fields; every value that is missing or
// does not read keeps the field as it is, except that a missing "iSaveCount"
// reads as 0. A file cut short gives what it holds before the cut. Returns
// false, changing nothing, when the text holds no "DataInfo/Data".
bool ReadSaveFileText(std::string_view text, hDataManager& store);

// The highest skin index in state 0 ("owned and in use"), or `current` when there is none.
int SkinInUse(const hDataManager& store, int current);

}  // namespace game
