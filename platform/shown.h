#pragma once
// Showing and hiding scene references that a scene may lack: a bare test
// scene, or a screen built without one of its optional parts, simply has
// nothing to show.

#include "platform/game_object.h"

namespace platform {

inline void SetShown(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

inline bool Showing(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

}  // namespace platform
