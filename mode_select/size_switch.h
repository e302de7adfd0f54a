#pragma once
// In classic play: the size badge with its size-switch and help buttons
// (SimulImg), and the size-switch popup (SimulCubeTypePopup), which saves the
// running cube and starts the same mission on another size, resuming that
// size's saved cube. A size that does not offer the running mission has no
// button there.

#include <array>
#include <functional>
#include <string>

#include "data/game_kinds.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace game {

class SimulImg : public platform::Component {
 public:
  platform::Image* sizeImg = nullptr;
  std::array<std::string, kCubeSizeCount> sizeImgSprite;
  platform::GameObject* typeChangeObject = nullptr;
  // Opens the help page of a cube size (the help pages' AddPopup).
  std::function<void(int)> AddHelpPopup;

  void typeChangeBt();
  void HelpBtClick();

 protected:
  void Start() override;
};

class SimulCubeTypePopup : public platform::Component {
 public:
  std::array<platform::Image*, kCubeSizeCount> sizeBts{};  // _2x2x2Bt ... _8x8x8Bt
  std::array<std::string, kCubeSizeCount> crtSizeBts;      // the current size's button picture
  // Stops the in-game clock, when the play screen has one.
  std::function<void()> StopTimer;

  void PopupClose();
  void CubeSizeTrans(int type);

 protected:
  void OnEnable() override;
};

}  // namespace game
