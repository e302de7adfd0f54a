#include "data/text_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game {
namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
           // std::tolower is undefined for negative values other than EOF, so a char above 0x7F
           // must pass through unsigned char first.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// A part of a row up to the next bar. The cells the game writes are plain
// digits, read here in the same pass; any other part goes to ParseInt.
struct PlainPart {
  std::size_t end;
  bool digits;
  int value;
};

PlainPart ScanPart(std::string_view text, std::size_t start) {
  constexpr std::size_t kPlainDigits = 9;  // below INT_MAX whatever the digits
  PlainPart part{start, true, 0};
  for (; part.end < text.size() && text[part.end] != '|'; ++part.end) {
    const char c = text[part.end];
    if (c < '0' || c > '9' || part.end - start >= kPlainDigits) {
      part.digits = false;
    } else if (part.digits) {
      part.value = part.value * 10 + (c - '0');
    }
  }
  part.digits = part.digits && part.end > start;
  return part;
}

}  // namespace

std::optional<bool> ParseBool(std::string_view text) {
  text = platform::Trim(text);
  if (EqualsIgnoringCase(text, "True")) return true;
  if (EqualsIgnoringCase(text, "False")) return false;
  return std::nullopt;
}

const char* FormatBool(bool value) { return value ? "True" : "False"; }

std::string FormatRow(std::span<const int> cells, RowStyle style) {
  constexpr std::size_t kCellChars = 12;  // "-2147483648" and its bar
  std::string text(cells.size() * kCellChars, '\0');
  char* out = text.data();
  char* const end = out + text.size();
  for (const int cell : cells) {
    if (style == RowStyle::kLeadingBar) *out++ = '|';
    out = std::to_chars(out, end, cell).ptr;
    if (style == RowStyle::kTrailingBar) *out++ = '|';
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

int ReadRow(std::string_view text, RowStyle style, std::span<int> cells, int minValue, int maxValue) {
  // A leading bar leaves an empty part before the first cell; an empty last part is no cell.
  const std::size_t first = style == RowStyle::kLeadingBar ? 1 : 0;
  int unread = 0;
  std::size_t start = 0;
  for (std::size_t part = 0; part < first + cells.size(); ++part) {
    const PlainPart plain = ScanPart(text, start);
    if (plain.end == text.size() && plain.end == start) break;
    if (part >= first) {
      const std::optional<int> value =
          plain.digits ? std::optional<int>(plain.value) : ParseInt(text.substr(start, plain.end - start));
      if (value && *value >= minValue && *value <= maxValue) {
        cells[part - first] = *value;
      } else {
        ++unread;
      }
    }
    if (plain.end == text.size()) break;
    start = plain.end + 1;
  }
  return unread;
}

}  // namespace game
