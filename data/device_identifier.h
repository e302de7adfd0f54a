#pragma once
// The device identifier from the native layer and its short form, the fifth
// "-"-separated group, which the reward code texts carry.

#include <string>
#include <string_view>

namespace game {

// The fifth group, or empty when the identifier has fewer than five groups.
std::string ShortIdentifier(std::string_view uuid);

}  // namespace game
