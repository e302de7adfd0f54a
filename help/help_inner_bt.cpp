/*
 * Passes a click on a help link, with the cube size it carries, to the HelpManager found in the
 * scene; with none there, it only logs a warning.
 */
#include "help/help_inner_bt.h"

#include "help/help_manager.h"
#include "platform/engine.h"

namespace game {

void HelpInnerBt::ButtonClick(int icubeSize) {
  if (auto* manager = engine().FindObjectOfType<HelpManager>()) {
    manager->AddPopup(icubeSize);
  } else {
    engine().log().Warning("help", "a help link found no help manager");
  }
}

}  // namespace game
