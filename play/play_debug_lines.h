#pragma once
// The play screen's lines for the debug overlay (F3): the controller's state
// flags, the swipe band's edges and where the touch tiles sit on the screen.

#include "platform/component.h"
#include "platform/debug_info.h"

namespace game {

class CameraView;
class CubeRig;
class HintItem;
class PlayPopups;
class PlayTutorial;
struct GameRecord;

class PlayDebugLines : public platform::Component {
 public:
  void Awake() override;

  const CubeRig* rig = nullptr;
  const PlayPopups* popups = nullptr;
  const PlayTutorial* tutorial = nullptr;
  const HintItem* hint = nullptr;
  const CameraView* view = nullptr;
  const GameRecord* record = nullptr;

 private:
  void Write(platform::DebugWriter& out) const;

  platform::DebugRegistration lines_;
};

}  // namespace game
