#pragma once
// The popups and panels that show over a screen, newest on top. The back key
// closes the top one, and only when none shows does the screen's own back
// action run (leave the screen, ask to quit); Enter presses the top one's main
// button. A popup joins by showing and leaves by hiding: its `Popup`
// component does both, so no screen keeps a list of its popups.

#include <functional>
#include <vector>

#include "platform/component.h"

namespace platform {

class Button;

class Popup : public Component {
 public:
  // What the back key does to it, as its own close or "no" button does;
  // unset, the object hides.
  std::function<void()> onBack;
  // The button Enter presses; none, Enter does nothing while it is on top.
  Button* mainButton = nullptr;
  // Its back moves the screen on rather than only closing it: a game's result
  // leaves for the menu, a declined offer shows the result.
  bool movesOn = false;

  void Back();
  void PressMain();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

class PopupStack {
 public:
  Popup* top() const { return popups_.empty() ? nullptr : popups_.back(); }
  bool empty() const { return popups_.empty(); }
  const std::vector<Popup*>& popups() const { return popups_; }

  // The screen's back action when no popup shows; each scene sets its own
  // (a scene load clears it).
  void SetScreenBack(std::function<void()> action) { screenBack_ = std::move(action); }
  void ClearScreenBack() { screenBack_ = nullptr; }

  // The back key: the top popup's back, else the screen's; false when
  // neither was there to answer it.
  bool Back();
  // Enter: the top popup's main button.
  void Enter();

  void Push(Popup* popup);
  void Remove(const Popup* popup);

 private:
  std::vector<Popup*> popups_;
  std::function<void()> screenBack_;
};

}  // namespace platform
