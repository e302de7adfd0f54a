/*
 * Shows the starting number, then a routine lowers it once per real second and finally hides the
 * object.
 */
#include "versus/multi_start_count.h"

#include <string>

#include "platform/game_object.h"

namespace game {

void MultiStartCount::Start() {
  if (CountNumber != nullptr) CountNumber->SetText(std::to_string(currentNum));
  StartRoutine(Count());
}

platform::Routine MultiStartCount::Count() {
  while (true) {
    co_await platform::WaitRealSeconds{kSecondsPerNumber};
    // Tested after the wait, so the 1 also stays up for its full second.
    if (currentNum < 2) break;
    --currentNum;
    if (CountNumber != nullptr) CountNumber->SetText(std::to_string(currentNum));
  }
  gameObject()->SetActive(false);
}

}  // namespace game
