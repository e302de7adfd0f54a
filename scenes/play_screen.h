#pragma once
// The play screen's components on the controller's object, wired to each
// other. The in-game scene then hands them its objects; a bare test scene
// can use them with only the cube's parents.

namespace platform {
class GameObject;
}

namespace game {

class CameraView;
class CubeRig;
class GameManager;
class HintItem;
class KeyTurns;
class LayerHighlight;
class MapTool;
class PlayDebugLines;
class PlayInput;
class PlayPopups;
class PlayTutorial;
class SavedCubes;
class SwipeGestures;

struct PlayScreen {
  GameManager* manager = nullptr;
  CubeRig* rig = nullptr;
  PlayPopups* popups = nullptr;
  PlayInput* input = nullptr;
  SwipeGestures* swipes = nullptr;
  KeyTurns* keys = nullptr;
  CameraView* view = nullptr;
  LayerHighlight* highlight = nullptr;
  PlayTutorial* tutorial = nullptr;
  HintItem* hint = nullptr;
  SavedCubes* savedCubes = nullptr;
  MapTool* mapTool = nullptr;
  PlayDebugLines* debugLines = nullptr;
};

PlayScreen AddPlayScreen(platform::GameObject& controller);
// The scene's success effect, which holds the gestures and the hint while it shows.
void SetSuccessShine(const PlayScreen& screen, platform::GameObject* shine);

}  // namespace game
