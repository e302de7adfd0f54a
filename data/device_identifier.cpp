/*
 * Cuts the text at each "-" and copies out the piece at index 4: "a-b-c-d-e" gives "e".
 */
#include "data/device_identifier.h"

#include "data/text_values.h"

namespace game {

std::string ShortIdentifier(std::string_view uuid) {
  constexpr std::size_t kShortGroup = 4;
  const std::vector<std::string_view> groups = Split(uuid, '-');
  return groups.size() > kShortGroup ? std::string(groups[kShortGroup]) : std::string();
}

}  // namespace game
