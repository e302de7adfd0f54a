/*
 * Turns numbers into text and back with strtof and snprintf in the web build, and with from_chars
 * and to_chars elsewhere, behind the same three functions. Text is written into the caller's
 * buffer and the view returned points there, so it must not outlive that buffer.
 */
#include "platform/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

#ifdef __EMSCRIPTEN__
// The web build's C library only ever runs in the "C" locale, so the C functions read and write a point.

namespace {

std::string_view Written(std::span<char> room, int length) {
  // snprintf returns the length it wanted and needs one place more for the terminator, so a length
  // equal to the room means the text was cut.
  if (length < 0 || static_cast<std::size_t>(length) >= room.size()) return "?";
  return {room.data(), static_cast<std::size_t>(length)};
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
  if (text.empty() || text.front() == ' ' || text.front() == '+' || text.size() > 64) return std::nullopt;
  // strtof needs a terminated string, which a view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string_view FixedText(std::span<char> room, double value, int decimals) {
  return Written(room, std::snprintf(room.data(), room.size(), "%.*f", std::clamp(decimals, 0, 9), value));
}

std::string_view ShortestText(std::span<char> room, float value) {
  for (int digits = 1; digits < 9; ++digits) {
    const std::string_view text = Written(room, std::snprintf(room.data(), room.size(), "%.*g", digits, value));
    // Takes the first precision that reads back equal: 0.1f is settled at one digit, as "0.1".
    if (text != "?" && std::strtof(room.data(), nullptr) == value) return text;
  }
  // Nine significant digits tell any two floats apart. NaN also ends here, as it never equals
  // itself.
  return Written(room, std::snprintf(room.data(), room.size(), "%.9g", value));
}

#else

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars itself refuses a leading space or "+".
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string_view FixedText(std::span<char> room, double value, int decimals) {
  const auto [end, error] = std::to_chars(room.data(), room.data() + room.size(), value, std::chars_format::fixed,
                                          std::clamp(decimals, 0, 9));
  if (error != std::errc{}) return "?";
  return {room.data(), static_cast<std::size_t>(end - room.data())};
}

std::string_view ShortestText(std::span<char> room, float value) {
  const auto [end, error] = std::to_chars(room.data(), room.data() + room.size(), value);
  if (error != std::errc{}) return "?";
  return {room.data(), static_cast<std::size_t>(end - room.data())};
}

#endif

}  // namespace platform
