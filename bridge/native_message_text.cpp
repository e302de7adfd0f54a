/*
 * Builds the outbound texts, with either two numbers or one text between the bars.
 */
#include "bridge/native_message_text.h"

#include "bridge/native_protocol.h"

namespace game {

std::string FormatNativeMessage(int msgKind, int num1, int num2) {
  return std::to_string(msgKind) + "|" + std::to_string(num1) + "|" + std::to_string(num2);
}

std::optional<std::string> FormatNativeTextMessage(int msgKind, std::string_view str1) {
  // Only the bar is refused; an empty text passes and gives, for kind 103, "103||99".
  if (str1.find('|') != std::string_view::npos) return std::nullopt;
  std::string text = std::to_string(msgKind);
  text += '|';
  text += str1;
  text += '|';
  // The marker fills the third field, so the message keeps three fields.
  text += std::to_string(kTextMessageMarker);
  return text;
}

}  // namespace game
