#pragma once
// The fixed texts of versus play.

namespace game::versus_texts {

inline constexpr const char* kMe = "ME";
inline constexpr const char* kOpponent = "OPPONENT";

}  // namespace game::versus_texts
