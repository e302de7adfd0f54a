/*
 * Puts the thirteen play components on one controller object and fills in the pointers through
 * which they reach each other. AddPlayScreen adds them all first and links them second, because
 * the links run in circles: the view points to the tutorial and the tutorial to the view. The
 * returned bundle holds plain pointers to the components, which SetSuccessShine later uses to hand
 * one scene object to three of them.
 */
#include "scenes/play_screen.h"

#include "core/cube_rig.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "play/camera_view.h"
#include "play/game_manager.h"
#include "play/hint_item.h"
#include "play/key_turns.h"
#include "play/layer_highlight.h"
#include "play/map_tool.h"
#include "play/play_debug_lines.h"
#include "play/play_input.h"
#include "play/play_popups.h"
#include "play/play_tutorial.h"
#include "play/saved_cubes.h"
#include "play/swipe_gestures.h"

namespace game {

PlayScreen AddPlayScreen(platform::GameObject& controller) {
  PlayScreen s;
  s.rig = controller.AddComponent<CubeRig>();
  s.popups = controller.AddComponent<PlayPopups>();
  s.highlight = controller.AddComponent<LayerHighlight>();
  s.tutorial = controller.AddComponent<PlayTutorial>();
  s.view = controller.AddComponent<CameraView>();
  s.swipes = controller.AddComponent<SwipeGestures>();
  s.input = controller.AddComponent<PlayInput>();
  s.keys = controller.AddComponent<KeyTurns>();
  s.hint = controller.AddComponent<HintItem>();
  s.savedCubes = controller.AddComponent<SavedCubes>();
  s.mapTool = controller.AddComponent<MapTool>();
  s.manager = controller.AddComponent<GameManager>();
  s.debugLines = controller.AddComponent<PlayDebugLines>();

  s.highlight->rig = s.rig;
  s.tutorial->rig = s.rig;
  s.tutorial->view = s.view;
  s.view->rig = s.rig;
  s.view->highlight = s.highlight;
  s.view->tutorial = s.tutorial;
  s.swipes->rig = s.rig;
  s.swipes->view = s.view;
  s.swipes->highlight = s.highlight;
  s.swipes->tutorial = s.tutorial;
  s.input->rig = s.rig;
  s.input->popups = s.popups;
  s.input->swipes = s.swipes;
  s.input->view = s.view;
  s.input->highlight = s.highlight;
  s.keys->rig = s.rig;
  s.keys->view = s.view;
  s.keys->input = s.input;
  s.keys->tutorial = s.tutorial;
  s.hint->rig = s.rig;
  s.hint->popups = s.popups;
  s.hint->tutorial = s.tutorial;
  s.savedCubes->rig = s.rig;
  s.mapTool->rig = s.rig;
  // Points into the manager itself, as the debug lines do below, so both read the manager's
  // current record and depend on the manager staying alive.
  s.mapTool->record = &s.manager->record;
  s.manager->rig = s.rig;
  s.manager->popups = s.popups;
  s.manager->tutorial = s.tutorial;
  s.manager->hint = s.hint;
  s.manager->savedCubes = s.savedCubes;
  s.manager->view = s.view;
  s.manager->swipes = s.swipes;
  s.debugLines->rig = s.rig;
  s.debugLines->popups = s.popups;
  s.debugLines->tutorial = s.tutorial;
  s.debugLines->hint = s.hint;
  s.debugLines->view = s.view;
  s.debugLines->record = &s.manager->record;
  // The way back: the components above point at the rig, and here the rig gets the manager to
  // report to.
  s.rig->listener = s.manager;
  // Copies the popups pointer, since `s` is a local that is gone once this function returns.
  controller.engine().popups().SetScreenBack([popups = s.popups] { popups->ScreenBack(); });
  return s;
}

// Needs a screen filled by AddPlayScreen: a default PlayScreen holds null pointers, and they are
// followed unchecked.
void SetSuccessShine(const PlayScreen& screen, platform::GameObject* shine) {
  screen.manager->SuccessShine = shine;
  screen.hint->SuccessShine = shine;
  screen.input->SuccessShine = shine;
}

}  // namespace game
