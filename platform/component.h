#pragma once
// Base class of everything that lives on a GameObject. The engine calls the
// life-cycle hooks in a fixed order: Awake -> OnEnable -> Start (before the
// first Update) -> Update / LateUpdate each frame -> OnDisable -> OnDestroy;
// OnApplicationQuit once when the program ends, before the objects go;
// OnScreenSizeChanged when the screen's size changes (a resized window).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/routine.h"

namespace platform {

class Engine;
class GameObject;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return gameObject_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Starts a routine owned by this component; it runs at once to its first wait.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // Names a method that SendMessage(objectName, method, text) can reach.
  using MessageHandler = std::function<void(const std::string&)>;
  void RegisterMessage(std::string method, MessageHandler handler);
  bool ReceiveMessage(const std::string& method, const std::string& text);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The program is ending (window closed, quit, terminated): the last chance to keep the player's game.
  virtual void OnApplicationQuit() {}
  // The screen's size changed since the last frame; told, before the frame's
  // Start and touches, to every component that has woken, shown or hidden,
  // so a hidden popup is laid out for the screen it will show on.
  virtual void OnScreenSizeChanged() {}

 private:
  friend class Engine;
  friend class GameObject;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool onEnableCalled_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  std::vector<std::pair<std::string, MessageHandler>> messages_;
};

}  // namespace platform
