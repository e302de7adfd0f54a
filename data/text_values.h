#pragma once
// Reading and writing the plain values that the game's files and tables hold:
// decimal integers, "True"/"False", and lists joined by "|" or ",".

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace game {

using platform::ParseInt;
using platform::Split;

// "True" or "False" in any letter case, surrounding spaces allowed.
std::optional<bool> ParseBool(std::string_view text);
const char* FormatBool(bool value);

// The cells of a row as the save file writes them: "|v|v|v" or "v|v|v|".
enum class RowStyle { kLeadingBar, kTrailingBar };
std::string FormatRow(std::span<const int> cells, RowStyle style);
// Overwrites each cell whose part reads as an integer in [minValue, maxValue];
// missing, extra or unreadable parts leave the cells as they are. Returns how
// many parts within the row's cells did not read.
int ReadRow(std::string_view text, RowStyle style, std::span<int> cells, int minValue, int maxValue);

}  // namespace game
