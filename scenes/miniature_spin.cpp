/*
 * Turns the object about its own up axis by degreesPerSecond times deltaTime: at 60, half a second
 * gives 30 degrees.
 */
#include "scenes/miniature_spin.h"

#include "platform/engine.h"

namespace game {

void MiniatureSpin::Update() {
  platform::GameObject* self = gameObject();
  self->Rotate(self->up(), degreesPerSecond * engine().time().deltaTime());
}

}  // namespace game
