#pragma once
// Reads the cross-promotion catalogue (JSON) into what the manager fetches:
// the view rate, the six decoration pictures and the entries that pass the
// platform and country filter, each picture with its cache file name. A
// catalogue of the wrong shape or types, one that refuses this app, or one
// whose picture names could leave the picture folder is refused with a log line.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "promo/more_types.h"

namespace platform {
class Log;
}

namespace game {

struct CatalogueRequest {
  KWIB_OS os = _aos;
  KWIB_SCREEN screen = _col;
  std::string info;     // this app's identifier
  std::string country;  // empty: none known
  std::string format;   // ".png" or ".webp"
};

struct CataloguePicture {
  std::string address;   // with the format appended
  std::string fileName;  // its cache file in the picture folder
};

struct CatalogueEntry {
  std::string package;
  CataloguePicture icon;
};

struct Catalogue {
  int viewRate = 0;
  std::array<CataloguePicture, kDecorations> decorations;
  std::vector<CatalogueEntry> entries;  // accepted, in catalogue order
};

// The most entries kept; later ones are left out with a log line.
inline constexpr std::size_t kMaxCatalogueEntries = 100;

std::optional<Catalogue> ReadCatalogue(std::string_view text, const CatalogueRequest& request, platform::Log& log);

// The last path segment of a picture address, when it is a plain file name:
// 1 ... 100 characters of letters, digits, ".", "_" and "-", not starting with
// "." and without "..", so it can never name anything outside the picture folder.
std::optional<std::string> CacheFileName(std::string_view address);

// The country filter of one entry (allow and deny members of the platform).
bool CountryAccepts(const std::string& country, const std::string& allow, const std::string& deny);

}  // namespace game
