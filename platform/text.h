#pragma once
// Reading the plain values of files, tables and native messages.

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// Without leading and trailing white space.
std::string_view Trim(std::string_view text);
// A whole decimal integer, surrounding spaces and a leading "+" allowed; nothing else is accepted.
std::optional<int> ParseInt(std::string_view text);
// Every part between separators, empty parts included ("|1|2" gives "", "1", "2").
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace platform
