#pragma once
// The desktop's device identifier: a random version-4 UUID, made once.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/random.h"

namespace game {

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hex, with the version
// and variant bits set over the given bytes.
std::string FormatUuidV4(std::array<std::uint8_t, 16> bytes);
std::string MakeUuidV4(platform::RandomSource& random);
// Five groups of 8, 4, 4, 4 and 12 hex digits.
bool IsUuid(std::string_view text);

}  // namespace game
