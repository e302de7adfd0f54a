#include "data/save_file.h"

#include <cstring>

#include "data/device_identifier.h"
#include "data/save_elements.h"
#include "data/xml_document.h"

namespace game {
namespace {

// Sets each element's text from the fields, appending the ones that are missing.
struct ElementWriter {
  pugi::xml_node data;
  bool withSaveCount;

  void Put(const std::string& name, const std::string& text) const {
    if (!withSaveCount && name == kSaveCountElement) return;
    SetChildText(data, name.c_str(), text);
  }
  void Integer(const std::string& name, int value, int, int) const { Put(name, std::to_string(value)); }
  void Boolean(const std::string& name, bool value) const { Put(name, FormatBool(value)); }
  void Text(const std::string& name, const std::string& value) const { Put(name, value); }
  void Row(const std::string& name, std::span<const int> cells, RowStyle style, int, int) const {
    Put(name, FormatRow(cells, style));
  }
};

struct ElementReader {
  pugi::xml_node data;

  void Integer(const std::string& name, int& field, int minValue, int maxValue) const {
    const char* text = ChildText(data, name.c_str());
    if (text == nullptr) {
      if (name == kSaveCountElement) field = 0;
      return;
    }
    const std::optional<int> value = ParseInt(text);
    if (value && *value >= minValue && *value <= maxValue) field = *value;
  }
  void Boolean(const std::string& name, bool& field) const {
    const char* text = ChildText(data, name.c_str());
    if (text == nullptr) return;
    if (const std::optional<bool> value = ParseBool(text)) field = *value;
  }
  void Text(const std::string& name, std::string& field) const {
    if (const char* text = ChildText(data, name.c_str())) field = text;
  }
  void Row(const std::string& name, std::span<int> cells, RowStyle style, int minValue, int maxValue) const {
    if (const char* text = ChildText(data, name.c_str())) ReadRow(text, style, cells, minValue, maxValue);
  }
};

std::string WriteInto(pugi::xml_document& document, pugi::xml_node data, const hDataManager& store,
                      bool withSaveCount) {
  VisitSaveElements(store, ElementWriter{data, withSaveCount});
  return DocumentText(document);
}

}  // namespace

std::string NewSaveFileText(const hDataManager& store) {
  pugi::xml_document document;
  const pugi::xml_node data = BuildDataDocument(document);
  return WriteInto(document, data, store, false);
}

std::string UpdatedSaveFileText(std::string_view existing, const hDataManager& store) {
  pugi::xml_document document;
  pugi::xml_node data = ParseDataDocument(existing, document);
  if (!data) data = BuildDataDocument(document);
  return WriteInto(document, data, store, true);
}

bool ReadSaveFileText(std::string_view text, hDataManager& store) {
  pugi::xml_document document;
  const pugi::xml_node data = SalvageDataDocument(text, document);
  if (!data) return false;
  VisitSaveElements(store, ElementReader{data});
  // An identifier with an empty first group keeps the short form it has.
  if (!store.uuid.empty() && store.uuid.front() != '-') store.shortUUID = ShortIdentifier(store.uuid);
  return true;
}

int SkinInUse(const hDataManager& store, int current) {
  for (int skin = kSkinCount - 1; skin >= 0; --skin) {
    if (store.iCubeTexture[skin] == 0) return skin;
  }
  return current;
}

}  // namespace game
