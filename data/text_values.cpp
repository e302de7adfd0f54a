#include "data/text_values.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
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
  std::string text;
  text.reserve(cells.size() * 3);
  for (const int cell : cells) {
    if (style == RowStyle::kLeadingBar) text += '|';
    text += std::to_string(cell);
    if (style == RowStyle::kTrailingBar) text += '|';
  }
  return text;
}

int ReadRow(std::string_view text, RowStyle style, std::span<int> cells, int minValue, int maxValue) {
  std::vector<std::string_view> parts = Split(text, '|');
  // A leading bar leaves an empty part before the first cell, a trailing one after the last.
  const std::size_t first = style == RowStyle::kLeadingBar ? 1 : 0;
  if (!parts.empty() && parts.back().empty()) parts.pop_back();
  int unread = 0;
  for (std::size_t i = 0; i < cells.size() && first + i < parts.size(); ++i) {
    const std::optional<int> value = ParseInt(parts[first + i]);
    if (value && *value >= minValue && *value <= maxValue) {
      cells[i] = *value;
    } else {
      ++unread;
    }
  }
  return unread;
}

}  // namespace game
