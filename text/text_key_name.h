#pragma once
// A text key's name, its context (msgctxt) in the catalogues of po/.

#include <string_view>

#include "text/text_key.h"

namespace game {

std::string_view TextKeyName(TextKey key);

}  // namespace game
