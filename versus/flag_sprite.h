#pragma once
// The flag picture of a nation code, or the neutral "none" flag when there is
// no picture for it.

#include <string>
#include <string_view>

namespace game {

std::string FlagSprite(std::string_view nation);

}  // namespace game
