#pragma once
// The save file "basicData.xml" as text, to and from the saved progress.

#include <string>
#include <string_view>
#include <vector>

#include "data/saved_progress.h"
#include "data/xml_document.h"

namespace game {

// A new file: every element in order, without "iSaveCount" (289 elements).
std::string NewSaveFileText(const SavedProgress& progress);
// A whole file with every element in its order ("iSaveCount" last), each set
// from the fields; the unknown elements of `existing` are kept once each,
// after the element they followed.
std::string UpdatedSaveFileText(std::string_view existing, const SavedProgress& progress);
std::string UpdatedSaveFileText(const DataElements& existing, const SavedProgress& progress);

// What a read took from a file.
struct SaveFileReading {
  bool whole = false;  // a save file that parsed: every field it lacks is as it was
  int values = 0;      // the elements that read whole into their field
  // Elements that are there but whose value (or a cell of it) does not read or is out of bounds.
  std::vector<std::string> unread;
};
// Reads what the text holds into the fields; every value that is missing or
// does not read keeps the field as it is, except that a missing "iSaveCount"
// of a whole file reads as 0. Text that does not parse gives what can be
// salvaged element by element; text that parses without "DataInfo/Data"
// changes nothing.
SaveFileReading ReadSaveFileText(std::string_view text, SavedProgress& progress);
// As ReadSaveFileText, but only a whole file in which every value reads is
// read; false, changing nothing, for any other.
bool ReadWholeSaveFileText(std::string_view text, SavedProgress& progress);

// The highest skin index in state 0 ("owned and in use"), or `current` when there is none.
int SkinInUse(const SavedProgress& progress, int current);

}  // namespace game
