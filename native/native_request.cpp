/*
 * Splits a text at its two bars and converts the fields, giving nothing when the shape or the kind
 * is wrong.
 */
#include "native/native_request.h"

#include "platform/text.h"

namespace game {
std::optional<NativeRequest> ParseNativeRequest(std::string_view text) {
  const std::size_t first = text.find('|');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find('|', first + 1);
  if (second == std::string_view::npos || text.find('|', second + 1) != std::string_view::npos) return std::nullopt;
  const std::optional<int> kind = platform::ParseInt(text.substr(0, first));
  if (!kind) return std::nullopt;
  // For "5|12|0" first is 1 and second is 4, so this takes two characters from index 2: "12".
  const std::string_view field1 = text.substr(first + 1, second - first - 1);
  return NativeRequest{*kind, std::string(field1), platform::ParseInt(field1),
                       platform::ParseInt(text.substr(second + 1))};
}

}  // namespace game
