/*
 * Passes each frame to at most one gesture handler, chosen by the number of touches once nothing
 * holds the input.
 */
#include "play/play_input.h"

#include "core/cube_rig.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "play/camera_view.h"
#include "play/layer_highlight.h"
#include "play/play_popups.h"
#include "play/swipe_gestures.h"

namespace game {

void PlayInput::Update() {
  if (rig->isTurning || rig->isShuffling) return;
  const InputHold hold = popups->Hold();
  if (hold == InputHold::Hold || Showing(StartCountdown)) return;
  if (hold == InputHold::HoldAndLetGo || Showing(SuccessShine)) {
    highlight->RestoreBodies();
    return;
  }
  const int touches = engine().input().touchCount();
  // No touch at all also goes to the one-finger handler, which then darkens the lit layers and
  // readies the next swipe.
  if (touches < 2) {
    swipes->OneFingerHandling();
  } else if (touches == 2) {
    // Keeps the finger left after a pinch from carrying on as a swipe.
    swipes->CancelSwipe();
    view->TwoFingerHandling();
  }
}

bool PlayInput::CubeInputHeld() const {
  return popups->Hold() != InputHold::None || Showing(SuccessShine) || Showing(StartCountdown);
}

}  // namespace game
