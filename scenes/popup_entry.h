#pragma once
// A popup's place on the engine's popup stack (platform/popup_stack.h): the
// back key runs `onBack` (unset, the root hides), Enter presses `mainButton`.
// A root that already has its entry keeps that one, so a screen that reuses a
// shared popup sets its own back action on the same entry.

#include <functional>

#include "platform/popup_stack.h"

namespace game::ui {

platform::Popup* JoinPopupStack(platform::GameObject* root, std::function<void()> onBack = nullptr,
                                platform::Button* mainButton = nullptr);

}  // namespace game::ui
