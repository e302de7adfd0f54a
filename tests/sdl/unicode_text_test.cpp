#include "platform/sdl/unicode_text.h"

#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Decoded {
  char32_t value;
  std::size_t end;
  bool operator==(const Decoded&) const = default;
};

std::vector<Decoded> OurDecoding(const std::string& text) {
  std::vector<Decoded> out;
  std::size_t offset = 0;
  platform::sdl::CodePoint point{};
  while (platform::sdl::NextCodePoint(text, offset, point)) out.push_back({point.value, point.end});
  return out;
}

std::vector<Decoded> IcuDecoding(const std::string& text) {
  std::vector<Decoded> out;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t index = 0; index < length;) {
    UChar32 value = 0;
    U8_NEXT(bytes, index, length, value);
    out.push_back({value < 0 ? char32_t{0xFFFD} : static_cast<char32_t>(value), static_cast<std::size_t>(index)});
  }
  return out;
}

// The text drawing splits runs and breaks lines on these offsets, so a malformed
// label must come apart exactly as ICU would take it apart.
TEST(UnicodeTextTest, DecodesEveryByteStringAsIcuDoes) {
  std::mt19937 random(7);
  // Bytes that make sequences: ASCII, continuations, every kind of lead and the never-valid ones.
  const unsigned char pool[] = {0x41, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
  for (int trial = 0; trial < 20000; ++trial) {
    std::string text(random() % 7, '\0');
    for (char& c : text) c = static_cast<char>(pool[random() % sizeof pool]);
    ASSERT_EQ(OurDecoding(text), IcuDecoding(text)) << "trial " << trial;
  }
}

TEST(UnicodeTextTest, DecodesWellFormedTextOfEveryLength) {
  const std::string text = "a\xC3\xA9\xE0\xB8\x81\xF0\x9F\x98\x80";  // a é ก 😀
  EXPECT_EQ(OurDecoding(text), (std::vector<Decoded>{{U'a', 1}, {U'é', 3}, {U'ก', 6}, {U'😀', 10}}));
}

}  // namespace
