#pragma once
// The outbound texts: three fields joined by "|".

#include <optional>
#include <string>
#include <string_view>

namespace game {

// "125|3|0" for kind 125 with 3 and 0.
std::string FormatNativeMessage(int msgKind, int num1, int num2);
// "103|p|99" for kind 103 with the text p. A text holding "|" would add fields
// the native layer reads as something else, so it gives no message at all.
std::optional<std::string> FormatNativeTextMessage(int msgKind, std::string_view str1);

}  // namespace game
