#pragma once
// The pieces of the main menu (eSCENE_MAIN), laid out for a 720x1280
// portrait canvas, built in this order by its scene builder.

#include <functional>
#include <string>

#include "platform/engine.h"
#include "scenes/ui_builder.h"

namespace game {

class MainButtons;
class Shop;

// The options and sign-in panels at the right edge, hidden; `help` opens the help pages.
void BuildMenuPanels(platform::Engine& engine, platform::GameObject* canvas, MainButtons& buttons,
                     std::function<void()> help);
// The classic button on the menu, and the classic size and 3x3x3 mission choosers, hidden, over it;
// their skin buttons open `shop` on its skin tab.
void BuildClassicChoosers(platform::Engine& engine, platform::GameObject* menu, platform::GameObject* popups,
                          Shop& shop, MainButtons& buttons);

}  // namespace game
