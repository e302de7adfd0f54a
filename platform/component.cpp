/*
 * Connects a component to its engine and object, and hands incoming messages to the handlers
 * registered by name.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace platform {

Engine& Component::engine() const { return gameObject_->engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag must change first, since isActiveAndEnabled reads it.
  engine().RefreshActivation(gameObject_);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && gameObject_->activeInHierarchy(); }

void Component::StartRoutine(Routine routine) { engine().StartRoutine(this, std::move(routine)); }

void Component::StopAllRoutines() { engine().StopAllRoutines(this); }

void Component::RegisterMessage(std::string method, MessageHandler handler) {
  messages_.emplace_back(std::move(method), std::move(handler));
}

bool Component::ReceiveMessage(const std::string& method, const std::string& text) {
  bool received = false;
  // Handlers sharing a name all run, in order of registration; a handler must not register
  // another, as that could invalidate this loop.
  for (const auto& [name, handler] : messages_) {
    if (name == method) {
      handler(text);
      received = true;
    }
  }
  return received;
}

}  // namespace platform
