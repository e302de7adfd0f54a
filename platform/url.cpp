/*
 * Judges web addresses by their form alone and turns local paths into file URLs, going through the
 * text byte by byte in both cases.
 */
#include "platform/url.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace platform {
namespace {

constexpr std::size_t kLongestAddress = 2048;

// `prefix` has to be given in lower case, since only the text's side is lowered.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  std::size_t prefix = 0;
  if (StartsWithIgnoringCase(address, "https://")) {
    prefix = 8;
  } else if (StartsWithIgnoringCase(address, "http://")) {
    prefix = 7;
  }
  if (prefix == 0 || address.size() <= prefix || address.size() > kLongestAddress || address[prefix] == '/') {
    return false;
  }
  return std::all_of(address.begin(), address.end(), [](char c) {
    const bool printable = c > ' ' && c < 0x7F;
    return printable && c != '"' && c != '\'' && c != '<' && c != '>' && c != '\\' && c != '`';
  });
}

std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  for (const char c : std::filesystem::absolute(file).generic_string()) {
    // isalnum needs a non-negative value, and %02X would print a negative char as eight digits.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      url += c;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      url += escaped;
    }
  }
  return url;
}

}  // namespace platform
