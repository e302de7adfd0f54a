#include "platform/sdl/unicode_text.h"

namespace platform::sdl {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Lead {
  std::size_t length;  // 0: not a lead byte
  unsigned char secondLow;
  unsigned char secondHigh;
};

// The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1, 0, 0};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

// A malformed sequence gives one U+FFFD for its longest well-formed start
// (at least one byte), as ICU's decoder does.
bool NextCodePoint(std::string_view text, std::size_t& offset, CodePoint& point) {
  if (offset >= text.size()) return false;
  point.begin = offset;
  const auto leadByte = static_cast<unsigned char>(text[offset++]);
  const Lead lead = LeadOf(leadByte);
  const unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t value = leadByte & leadMask[lead.length];
  bool complete = lead.length > 0;
  for (std::size_t i = 1; complete && i < lead.length; ++i) {
    const unsigned char low = i == 1 ? lead.secondLow : 0x80;
    const unsigned char high = i == 1 ? lead.secondHigh : 0xBF;
    const auto byte = offset < text.size() ? static_cast<unsigned char>(text[offset]) : 0;
    complete = offset < text.size() && byte >= low && byte <= high;
    if (complete) {
      value = (value << 6) | (byte & 0x3F);
      ++offset;
    }
  }
  point.value = complete ? value : kReplacementCharacter;
  point.end = offset;
  return true;
}

}  // namespace platform::sdl
