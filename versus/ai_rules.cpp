/*
 * Holds the AI's rules as functions without state: the gauge picks the success percent, a group
 * and layer pick the detour.
 */
#include "versus/ai_rules.h"

#include "core/move_code.h"

namespace game {

int AiSuccessPercent(std::optional<float> gauge) {
  if (!gauge) return 55;
  const float g = *gauge;
  if (g > 24.0f) return 35;
  if (g > 18.0f) return 40;
  if (g > 12.0f) return 45;
  if (g > 6.0f) return 50;
  if (g > 3.0f) return 55;
  return 60;
}

std::pair<int, int> DetourPair(int group, int layer) {
  // Codes run nine to a group: group 2, layer 3 gives 9 + 3 = 12.
  const int wrong = (group - 1) * 9 + layer;
  return {InverseMoveCode(wrong).value_or(wrong), wrong};
}

}  // namespace game
