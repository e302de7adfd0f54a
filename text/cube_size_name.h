#pragma once
// How a cube size is written for a player: "3×3×3".

#include <string>

namespace game {

inline std::string CubeSizeName(int size) {
  const std::string n = std::to_string(size);
  return n + "\u00D7" + n + "\u00D7" + n;
}

}  // namespace game
