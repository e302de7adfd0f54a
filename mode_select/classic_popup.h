#pragma once
// The classic popups of the main menu: the other-sizes popup (ClassicPopup:
// a size, then a mission), the 3x3x3 popup (ThreeSizeCubeObject: a mission)
// and the menu button that opens and closes the other-sizes popup (SimulationBt).

#include <array>
#include <functional>
#include <string>

#include "data/game_kinds.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace game {

inline constexpr int kClassicSizeTabs = 6;  // 2, 4, 5, 6, 7 and 8; the 3x3x3 has its own popup

// Cube size of size tab 0 .. 5.
int ClassicTabSize(int tab);

using MissionLabels = std::array<platform::Label*, kMissionCount>;

class ClassicPopup : public platform::Component {
 public:
  std::array<platform::GameObject*, kClassicSizeTabs> cubeTapObj{};
  platform::Image* cubeSizeName = nullptr;
  platform::Image* cubeSizeImg = nullptr;
  std::array<std::string, kClassicSizeTabs> SizeNameSprite, SizeCubeSprite;
  // Opens the shop on its skin tab.
  std::function<void()> OpenSkinShop;
  // The mission labels of each size page.
  std::array<MissionLabels, kClassicSizeTabs> _missionTexts{};
  platform::GameObject* _checkRect = nullptr;
  platform::GameObject* _cubeTypePopup = nullptr;
  platform::GameObject* _missionTypePopup = nullptr;

  void CubeTypeBtClick(int size);
  void SetCubeSizeTap(int size);
  void CubeSkinClick();
  // SizeTwoModeStartBt ... SizeEightModeStartBt: mission `kind` of size tab `tab`.
  void ModeStartBt(int tab, int kind);
  // One level back: the mission page to the sizes, the sizes to closed.
  void CloseBt();

 protected:
  void OnEnable() override;
  void Start() override;
};

class ThreeSizeCubeObject : public platform::Component {
 public:
  // Opens the shop on its skin tab.
  std::function<void()> OpenSkinShop;
  MissionLabels _missionTexts{};

  void MissionStartBtClick(int kind);
  void CubeSkinShopBtClick();

 protected:
  void Start() override;
};

class SimulationBt : public platform::Component {
 public:
  ClassicPopup* SimulationObj = nullptr;

  void SimulationbtClick();
  void SimulationClose();
};

}  // namespace game
