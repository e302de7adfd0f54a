#pragma once
// The panels that slide in at the right edge (options, sign-in): the holder,
// the sliding picture with its title, its buttons and its close button.

#include <functional>
#include <string>

#include "platform/engine.h"
#include "scenes/ui_builder.h"
#include "text/texts.h"
#include "ui/panel_pictures.h"

namespace game {

class SlidePanel;

inline constexpr float kSidePanelButtonWidth = 380.0f;

// The holder (shown and hidden, carries the slide) over `canvas`; `picture`
// is what slides, waiting just past the right edge.
platform::GameObject* SidePanel(platform::Engine& engine, platform::GameObject* canvas, const std::string& name,
                                TextKey title, platform::GameObject*& picture);
// Where a full-width button of a panel goes, `y` units below its top edge.
ui::Place SidePanelRow(float y);
platform::GameObject* SidePanelButton(platform::Engine& engine, platform::GameObject* picture, const std::string& name,
                                      float y, TextKey text, std::function<void()> click);
void SidePanelCloseButton(platform::Engine& engine, platform::GameObject* picture, SlidePanel& panel);

}  // namespace game
