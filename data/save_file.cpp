/*
 * Turns the saved progress into XML text and back by handing one of two visitors to
 * VisitSaveElements. The writer collects name and text pairs, which WriteDataDocument then merges
 * with the unknown elements of an older file. The reader looks each name up in the parsed elements
 * and stores the values that pass their checks. Both have the same method names and argument
 * order, so a change to one signature has to be made in the other as well.
 */
#include "data/save_file.h"

#include <vector>

#include "data/save_elements.h"

namespace game {
namespace {

// Each element's text from the fields, in order.
struct ElementWriter {
  std::vector<DataElement>& out;
  bool withSaveCount;

  void Put(const std::string& name, std::string text) const {
    // A new file drops this one element here; when reading, its absence from a whole file gives 0.
    if (!withSaveCount && name == kSaveCountElement) return;
    out.push_back({name, std::move(text)});
  }
  void Integer(const std::string& name, int value, int, int) const { Put(name, std::to_string(value)); }
  void Boolean(const std::string& name, bool value) const { Put(name, FormatBool(value)); }
  void Text(const std::string& name, const std::string& value) const { Put(name, value); }
  void Row(const std::string& name, std::span<const int> cells, RowStyle style, int, int) const {
    Put(name, FormatRow(cells, style));
  }
};

// Fields from the file, with a tally in `reading`. The methods are const yet change the outcome,
// because both the tally and the fields are reached through references.
struct ElementReader {
  const DataElements& file;
  SaveFileReading& reading;

  void Integer(const std::string& name, int& field, int minValue, int maxValue) const {
    const std::string* text = file.Find(name);
    if (text == nullptr) {
      // Absence counts as 0 only in a whole file. In a salvaged one the element may have been lost
      // to the damage, so the field keeps its value.
      if (file.whole && name == kSaveCountElement) field = 0;
      return;
    }
    const std::optional<int> value = ParseInt(*text);
    if (value && *value >= minValue && *value <= maxValue) {
      Took(field, *value);
    } else {
      // An out-of-range number is reported just like text that is no number, and the field is left
      // alone.
      reading.unread.push_back(name);
    }
  }
  void Boolean(const std::string& name, bool& field) const {
    const std::string* text = file.Find(name);
    if (text == nullptr) return;
    if (const std::optional<bool> value = ParseBool(*text)) {
      Took(field, *value);
    } else {
      reading.unread.push_back(name);
    }
  }
  void Text(const std::string& name, std::string& field) const {
    if (const std::string* text = file.Find(name)) Took(field, *text);
  }
  void Row(const std::string& name, std::span<int> cells, RowStyle style, int minValue, int maxValue) const {
    const std::string* text = file.Find(name);
    if (text == nullptr) return;
    // ReadRow has already stored the good cells by the time it reports a bad one, so a row listed
    // as unread may still be partly updated.
    if (ReadRow(*text, style, cells, minValue, maxValue) > 0) {
      reading.unread.push_back(name);
    } else {
      ++reading.values;
    }
  }
  template <typename T>
  void Took(T& field, const T& value) const {
    field = value;
    ++reading.values;
  }
};

std::string WriteText(const SavedProgress& progress, bool withSaveCount, const DataElements& existing) {
  std::vector<DataElement> known;
  known.reserve(300);
  VisitSaveElements(progress, ElementWriter{known, withSaveCount});
  return WriteDataDocument(known, existing);
}

SaveFileReading ReadElements(const DataElements& file, SavedProgress& progress) {
  SaveFileReading reading{file.whole, 0, {}};
  VisitSaveElements(progress, ElementReader{file, reading});
  return reading;
}

}  // namespace

std::string NewSaveFileText(const SavedProgress& progress) { return WriteText(progress, false, {}); }

std::string UpdatedSaveFileText(std::string_view existing, const SavedProgress& progress) {
  // A damaged existing text is no obstacle: whatever unknown elements can be salvaged from it are
  // carried into the new file.
  return UpdatedSaveFileText(ReadDataElements(existing), progress);
}

std::string UpdatedSaveFileText(const DataElements& existing, const SavedProgress& progress) {
  return WriteText(progress, true, existing);
}

SaveFileReading ReadSaveFileText(std::string_view text, SavedProgress& progress) {
  return ReadElements(ReadDataElements(text), progress);
}

bool ReadWholeSaveFileText(std::string_view text, SavedProgress& progress) {
  const DataElements file = ReadDataElements(text);
  if (!file.whole) return false;
  // Reading goes into a copy, since ReadElements changes fields as it goes and a bad value may
  // turn up only after many good ones. Missing elements do not count as unread, so they do not
  // cause a refusal.
  SavedProgress read = progress;
  if (!ReadElements(file, read).unread.empty()) return false;
  progress = std::move(read);
  return true;
}

int SkinInUse(const SavedProgress& progress, int current) {
  // Runs from the top down so that the first match is the highest: with skins 0 and 4 both in
  // state 0, the result is 4.
  for (int skin = kSkinCount - 1; skin >= 0; --skin) {
    if (progress.iCubeTexture[skin] == 0) return skin;
  }
  return current;
}

}  // namespace game
