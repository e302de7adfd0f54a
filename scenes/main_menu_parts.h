#pragma once
// The pieces of the main menu (eSCENE_MAIN), laid out for a 720x1280
// portrait canvas, built in this order by its scene builder.

#include <functional>
#include <string>

#include "platform/engine.h"
#include "scenes/ui_builder.h"

namespace game {

class MainButtons;

namespace menu_ui {

// A veil over the whole screen that takes every touch, hidden.
platform::GameObject* Veil(platform::Engine& engine, platform::GameObject* parent, const std::string& name);
// A centred panel with its title at the top.
platform::GameObject* Panel(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                            const std::string& title, platform::Vec2 size);
platform::Button* Button(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                         const ui::Place& place, const std::string& text, bool primary, std::function<void()> click);

}  // namespace menu_ui

// The options and sign-in panels at the right edge, hidden.
void BuildMenuPanels(platform::Engine& engine, platform::GameObject* canvas, MainButtons& buttons);
// The classic button on the menu, and the classic size and 3x3x3 mission choosers, hidden, over it.
void BuildClassicChoosers(platform::Engine& engine, platform::GameObject* menu, platform::GameObject* popups,
                          MainButtons& buttons);

}  // namespace game
