#pragma once
// A button that stands for a service of the native layer (store, adverts,
// rating, a link ...). The run's service table decides, when the screen is
// built: with the service a tap does the button's action; without it the
// button is hidden, or looks disabled and a tap says in the player's words
// why nothing can happen. Either way no tap ends in nothing.

#include <functional>

#include "bridge/native_protocol.h"
#include "text/text_key.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

enum class WhenAbsent { Hide, Explain };

// Whether this run's native layer has the service.
bool HasService(platform::Engine& engine, NativeService service);
// The words that tell the player the service is not in this version.
TextKey AbsentServiceText(NativeService service);

// Makes `button` the button of `service`. Returns whether the service is there.
bool AddServiceButton(platform::GameObject* button, NativeService service, WhenAbsent absent,
                      std::function<void()> action);

}  // namespace game
