/*
 * Parses the promotion catalogue's JSON text into a Catalogue filtered by app, platform and
 * country. ReadCatalogue first checks the denied apps, the rate and the decorations, and a failure
 * there yields no catalogue at all. List entries then go through Entry one at a time, where a bad
 * one is dropped and counted while the rest are kept. Picture addresses of both kinds pass through
 * CacheFileName, which derives the file name or rejects the address.
 */
#include "promo/catalogue_reader.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace game {
namespace {

using Json = nlohmann::json;
constexpr const char* kArea = "promo";
constexpr std::size_t kLongestFileName = 100;

// The decoration members, in slot order; the background depends on the layout.
constexpr std::array<const char*, kDecorations - 1> kOtherDecorations{"GOTIT_IMG_URL", "ICONBACK_IMG_URL",
                                                                      "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"};

// A string member: absent is empty; any other type is nothing.
std::optional<std::string> Text(const Json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) return std::string();
  if (!found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

bool Unset(const std::string& value) { return value.empty() || value == "empty"; }
// "all" counts as no list for allow and deny alike.
bool NoList(const std::string& value) { return Unset(value) || value == "all"; }

std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t bar = text.find('|');
    // With no bar left, the length is npos and substr takes the whole rest. Empty text therefore
    // gives one empty part, and "a||b" gives three.
    parts.push_back(text.substr(0, bar));
    if (bar == std::string_view::npos) return parts;
    text.remove_prefix(bar + 1);
  }
}

bool CountryIn(const std::string& country, const std::string& codes) {
  // Only the first two characters are compared, and case matters. A shorter country is in no list,
  // and a shorter code matches nothing.
  if (country.size() < 2) return false;
  const auto parts = Split(codes);
  return std::any_of(parts.begin(), parts.end(), [&country](std::string_view code) {
    return code.size() >= 2 && code.substr(0, 2) == country.substr(0, 2);
  });
}

// The format is appended before the file name is taken: "img/bg" with ".png" gives the file name
// "bg.png".
std::optional<CataloguePicture> Picture(const std::string& address, const std::string& format) {
  CataloguePicture picture{address + format, {}};
  const auto name = CacheFileName(picture.address);
  if (!name) return std::nullopt;
  picture.fileName = *name;
  return picture;
}

std::optional<int> DecimalInteger(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text has to be the number: "50" and "-5" pass, while "50%", "+5", a leading space,
  // empty text and a value too large for int give nothing.
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

struct EntryNames {
  const char* package;
  const char* allow;
  const char* deny;
};

// Nothing for an entry of the wrong shape; an empty package for one the filter skips.
std::optional<CatalogueEntry> Entry(const Json& entry, const CatalogueRequest& request, const EntryNames& names,
                                    int& unsafe) {
  if (!entry.is_object()) return std::nullopt;
  const auto package = Text(entry, names.package);
  const auto icon = Text(entry, "IMG_URL");
  const auto allow = Text(entry, names.allow);
  const auto deny = Text(entry, names.deny);
  if (!package || !icon || !allow || !deny) return std::nullopt;
  CatalogueEntry skipped;
  if (Unset(*package) || Unset(*icon)) return skipped;
  // An unknown country is in no list, so CountryAccepts would let it past a deny list; such a
  // request gets only entries without country limits.
  if (request.country.empty() && !(NoList(*allow) && NoList(*deny))) return skipped;
  // The asking app is not offered its own entry.
  if (*package == request.info) return skipped;
  if (!CountryAccepts(request.country, *allow, *deny)) return skipped;
  const auto picture = Picture(*icon, request.format);
  // A "|" would add fields to the message that opens its store page.
  if (!picture || package->find('|') != std::string::npos) {
    // Counted after the other filters, so the number covers only entries that would otherwise have
    // been taken.
    ++unsafe;
    return skipped;
  }
  return CatalogueEntry{*package, *picture};
}

}  // namespace

// A set allow list decides alone, and the deny list is consulted only without one: allow "KR|JP"
// with deny "KR" still accepts "KR".
bool CountryAccepts(const std::string& country, const std::string& allow, const std::string& deny) {
  if (!NoList(allow)) return CountryIn(country, allow);
  if (!NoList(deny)) return !CountryIn(country, deny);
  return true;
}

std::optional<std::string> CacheFileName(std::string_view address) {
  const std::size_t slash = address.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
  // An address that ends in a slash leaves an empty name. The allowed characters exclude
  // separators and "?", so a query after the name is refused too, as are hidden names and "..".
  if (name.empty() || name.size() > kLongestFileName || !plain || name.front() == '.' ||
      name.find("..") != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(name);
}

std::optional<Catalogue> ReadCatalogue(std::string_view text, const CatalogueRequest& request, platform::Log& log) {
  // With exceptions switched off by the last argument, malformed text yields a discarded value,
  // which the next check catches.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object() || json.empty()) {
    log.Warning(kArea, "json parse failed");
    return std::nullopt;
  }
  // The lambda returns nullopt, so a refusal is logged and returned in one statement.
  const auto refuse = [&log](const std::string& why) {
    log.Warning(kArea, "the catalogue is refused: " + why);
    return std::nullopt;
  };
  const auto deny = Text(json, "DENY_APPID");
  if (!deny) return refuse("DENY_APPID is no text");
  if (!Unset(*deny)) {
    const auto apps = Split(*deny);
    if (std::find(apps.begin(), apps.end(), request.info) != apps.end()) {
      log.Info(kArea, "the catalogue is not for this app");
      return std::nullopt;
    }
  }
  Catalogue catalogue;
  const auto rateText = Text(json, "RATE");
  const auto rate = rateText ? DecimalInteger(*rateText) : std::nullopt;
  // A missing RATE reads as empty text, which is no integer, so it refuses the catalogue as well.
  if (!rate) return refuse("RATE is no decimal integer in a text");
  catalogue.viewRate = *rate;

  std::array<const char*, kDecorations> members{request.screen == _col ? "BG_IMG_URL_COL" : "BG_IMG_URL_ROW"};
  // Slot 0 already holds the background that fits the layout; the other names follow from slot 1
  // on.
  std::copy(kOtherDecorations.begin(), kOtherDecorations.end(), members.begin() + 1);
  for (std::size_t slot = 0; slot < members.size(); ++slot) {
    const auto address = Text(json, members[slot]);
    if (!address) return refuse(std::string(members[slot]) + " is no text");
    // Text gives an empty string for an absent member, so this catches both a missing and an empty
    // one.
    if (address->empty()) return refuse(std::string(members[slot]) + " is missing");
    const auto picture = Picture(*address, request.format);
    if (!picture) return refuse(std::string(members[slot]) + " names no plain file");
    catalogue.decorations[slot] = *picture;
  }

  const auto list = json.find("PACKAGE");
  // The list is optional: without it the catalogue is still valid, with decorations and no
  // entries.
  if (list == json.end()) return catalogue;
  if (!list->is_array()) return refuse("PACKAGE is no list");
  const EntryNames names = request.os == _aos
                               ? EntryNames{"AOS_PACKAGE", "AOS_ALLOW_CONTRY_CODE", "AOS_DENY_CONTRY_CODE"}
                               : EntryNames{"iOS_APPID", "IOS_ALLOW_CONTRY_CODE", "IOS_DENY_CONTRY_CODE"};
  int wrongShape = 0;
  int unsafe = 0;
  std::size_t leftOut = 0;
  for (const Json& item : *list) {
    const auto entry = Entry(item, request, names, unsafe);
    if (!entry) {
      ++wrongShape;
    } else if (!entry->package.empty()) {
      if (catalogue.entries.size() < kMaxCatalogueEntries) {
        catalogue.entries.push_back(*entry);
      } else {
        // The loop runs on past the limit so that the three counts cover the whole list.
        ++leftOut;
      }
    }
  }
  if (wrongShape > 0) log.Warning(kArea, std::to_string(wrongShape) + " catalogue entries of the wrong shape skipped");
  if (unsafe > 0) {
    log.Warning(kArea, std::to_string(unsafe) +
                           " catalogue entries with a picture name or package name that is not safe skipped");
  }
  if (leftOut > 0) log.Warning(kArea, std::to_string(leftOut) + " catalogue entries beyond the first 100 left out");
  return catalogue;
}

}  // namespace game
