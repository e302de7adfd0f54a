#pragma once
// The table behind Text(): one row of sixteen texts per key.

#include <array>
#include <string_view>

#include "text/languages.h"
#include "text/text_key.h"

namespace game {

struct TextRow {
  TextKey key;
  std::array<std::string_view, kLanguageCount> texts;
};

extern const TextRow kTextTable[kTextKeyCount];

}  // namespace game
