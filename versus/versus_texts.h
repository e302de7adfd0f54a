#pragma once
// The fixed texts of versus play.

namespace game::versus_texts {

inline constexpr const char* kMe = "ME";
inline constexpr const char* kOpponent = "OPPONENT";
inline constexpr const char* kWin = "You won";
inline constexpr const char* kLoss = "You lost";
inline constexpr const char* kDraw = "Draw";

}  // namespace game::versus_texts
