#pragma once
// Shows or hides a scene reference that a shop instance may lack.

#include "platform/game_object.h"

namespace game {

inline void SetShownIfAny(platform::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace game
