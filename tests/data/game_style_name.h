#pragma once
// The play modes by name, for the cases of parameterised tests.

#include <string>

#include "data/h_data_manager.h"

namespace game::testing {

inline std::string GameStyleName(int gameStyle) {
  if (gameStyle == eGameStyle_Stage) return "Stage";
  if (gameStyle == eGameStyle_Multi) return "Versus";
  return "Classic" + std::to_string(gameStyle);
}

}  // namespace game::testing
