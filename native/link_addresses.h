#pragma once
// Checks on what the desktop hands to the browser: only web addresses, and
// only names that cannot change what the address points at.

#include <string>
#include <string_view>

namespace game {

// http or https, printable ASCII without spaces, quotes or angle brackets.
bool IsWebAddress(std::string_view address);
// An app package name such as "com.example.game": letters, digits, "_" and ".".
bool IsPackageName(std::string_view name);
// The pattern with every "{key}" replaced by the value.
std::string FillIn(std::string_view pattern, std::string_view key, std::string_view value);

}  // namespace game
