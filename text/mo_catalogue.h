#pragma once
// A compiled gettext catalogue (what msgfmt writes, a .mo file): its
// translations by original, a text with a context being "context\x04msgid".
// Either byte order is read; revision 1's system-dependent strings (printf
// macros of C programs) never occur in the game's texts and are not read.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

inline constexpr char kContextSeparator = '\x04';

using MoTranslations = std::unordered_map<std::string, std::string>;

// Nothing, with the reason in problem, for bytes that are no catalogue.
std::optional<MoTranslations> ReadMoCatalogue(std::string_view bytes, std::string& problem);

}  // namespace game
