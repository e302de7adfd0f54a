#pragma once
// The eight mission buttons of one cube size in the classic popups: the ones
// with a saved unfinished cube show the saved picture, and each shows its best time;
// under them, the statistics of the whole-cube mission.

#include <array>
#include <string>

#include "data/game_kinds.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace game {

class ClassicStatsView;

class SaveFileCheck : public platform::Component {
 public:
  std::array<platform::Image*, kMissionCount> _simulBt{};
  int _cubeSize = 3;
  std::string _savedBtImg;
  std::array<platform::Label*, kMissionCount> _bestTime{};
  ClassicStatsView* stats = nullptr;  // the whole-cube mission's statistics of this size

 protected:
  void OnEnable() override;

 private:
  bool checked_ = false;
};

}  // namespace game
