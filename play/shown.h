#pragma once
// Showing and hiding the play screen's optional scene objects; a scene
// without one of them (a bare test scene) simply has nothing to show.

#include "platform/game_object.h"

namespace game {

inline void SetShown(platform::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

inline bool Showing(const platform::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

}  // namespace game
