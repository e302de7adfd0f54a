/*
 * Tests addresses and package names by length and character, and fills placeholders in address
 * patterns, keeping no state. FillIn checks nothing itself, so a filled address has to be tested
 * afterwards.
 */
#include "native/link_addresses.h"

#include <algorithm>

namespace game {
namespace {
constexpr std::size_t kLongestAddress = 2048;
constexpr std::size_t kLongestPackage = 255;
}  // namespace

bool IsWebAddress(std::string_view address) {
  const bool scheme = address.starts_with("https://") || address.starts_with("http://");
  const std::size_t prefix = address.starts_with("https://") ? 8 : 7;
  if (!scheme || address.size() <= prefix || address.size() > kLongestAddress) return false;
  return std::all_of(address.begin(), address.end(), [](char c) {
    const bool printable = c > ' ' && c < 0x7F;
    return printable && c != '"' && c != '\'' && c != '<' && c != '>' && c != '\\' && c != '`';
  });
}

bool IsPackageName(std::string_view name) {
  if (name.empty() || name.size() > kLongestPackage || name.front() == '.' || name.back() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
  });
}

std::string FillIn(std::string_view pattern, std::string_view key, std::string_view value) {
  const std::string placeholder = "{" + std::string(key) + "}";
  std::string text;
  for (;;) {
    const std::size_t at = pattern.find(placeholder);
    text += pattern.substr(0, at);
    if (at == std::string_view::npos) return text;
    text += value;
    // Moves past the placeholder in the pattern, not in the text, so a value that itself holds
    // "{key}" is not filled again and the loop ends.
    pattern.remove_prefix(at + placeholder.size());
  }
}

}  // namespace game
