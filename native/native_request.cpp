#include "native/native_request.h"

#include <charconv>

namespace game {
std::optional<int> ParseDecimal(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<NativeRequest> ParseNativeRequest(std::string_view text) {
  const std::size_t first = text.find('|');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find('|', first + 1);
  if (second == std::string_view::npos || text.find('|', second + 1) != std::string_view::npos) return std::nullopt;
  const std::optional<int> kind = ParseDecimal(text.substr(0, first));
  if (!kind) return std::nullopt;
  const std::string_view field1 = text.substr(first + 1, second - first - 1);
  return NativeRequest{*kind, std::string(field1), ParseDecimal(field1), ParseDecimal(text.substr(second + 1))};
}

}  // namespace game
