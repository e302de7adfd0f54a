#pragma once
// An outbound text as the native side reads it: "kind|number|number" or
// "kind|text|99". Anything without exactly three fields and a numeric kind is
// not a request.

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct NativeRequest {
  int kind = 0;
  std::string text;         // the second field as it stands
  std::optional<int> num1;  // the second field, when it is a decimal integer
  std::optional<int> num2;
};

std::optional<NativeRequest> ParseNativeRequest(std::string_view text);

}  // namespace game
