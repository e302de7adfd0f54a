/*
 * Makes and checks device identifiers: MakeUuidV4 draws 16 random bytes, FormatUuidV4 stamps the
 * fixed bits and prints them, and IsUuid tests the shape of a stored one.
 */
#include "native/device_uuid.h"

#include <cctype>

namespace game {

std::string FormatUuidV4(std::array<std::uint8_t, 16> bytes) {
  // The upper bits are overwritten: 0xFF becomes 0x4F here and 0xBF below, so the variant digit is
  // 8, 9, a or b.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

std::string MakeUuidV4(platform::RandomSource& random) {
  std::array<std::uint8_t, 16> bytes{};
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random.Range(0, 256));
  return FormatUuidV4(bytes);
}

// Upper-case digits and other versions pass too, since only the shape is tested.
bool IsUuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : std::isxdigit(static_cast<unsigned char>(text[i])) == 0) return false;
  }
  return true;
}

}  // namespace game
