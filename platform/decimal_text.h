#pragma once
// Decimal numbers with a fraction, as text and back, the same in every locale.
// (The web toolchain's C++ library has std::to_chars and std::from_chars for
// integers only.)

#include <optional>
#include <span>
#include <string_view>

namespace platform {

// The whole text as a finite float (no spaces, no "+"); nothing else is accepted.
std::optional<float> ParseFloat(std::string_view text);
// `value` with `decimals` (0 ... 9) figures after the point, written into `room`;
// "?" when it does not fit.
std::string_view FixedText(std::span<char> room, double value, int decimals);
// A text that reads back as exactly `value`, as short as the format allows.
std::string_view ShortestText(std::span<char> room, float value);

}  // namespace platform
