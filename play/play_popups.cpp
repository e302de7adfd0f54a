/*
 * Reads the engine's popup stack to decide whether the gestures wait, and turns the back key and a
 * lost focus into a pause outside versus games.
 */
#include "play/play_popups.h"

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/popup_stack.h"
#include "platform/shown.h"

namespace game {
namespace {

// The root counts as within itself; a null object is within nothing.
bool Within(const platform::GameObject* object, const platform::GameObject* root) {
  for (; object != nullptr; object = object->parent()) {
    if (object == root) return true;
  }
  return false;
}

}  // namespace

void PlayPopups::ScreenBack() {
  if (CurrentGame(engine()).style != eGameStyle_Multi && screens.PauseBtClick) screens.PauseBtClick();
}

void PlayPopups::FocusLost() {
  // Unlike in Hold, an open key map counts as a popup here and prevents the pause.
  if (CurrentGame(engine()).style == eGameStyle_Multi || !engine().popups().empty()) return;
  if (!platform::Showing(_pauseBt) || !screens.PauseBtClick) return;
  screens.PauseBtClick();
}

void PlayPopups::Update() {
  if (engine().input().focusLost()) FocusLost();
}

InputHold PlayPopups::Hold() const {
  InputHold hold = InputHold::None;
  for (const platform::Popup* popup : engine().popups().popups()) {
    const platform::GameObject* object = popup->gameObject();
    if (object == keyMap) continue;
    // One popup outside the result decides for the plain hold, wherever it lies in the stack.
    if (ResultObject == nullptr || !Within(object, ResultObject)) return InputHold::Hold;
    hold = InputHold::HoldAndLetGo;
  }
  return hold;
}

}  // namespace game
