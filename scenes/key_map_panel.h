#pragma once
// The key map over the play screen: a quiet panel, hidden until F1.

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

class KeyTurns;

void BuildKeyMapPanel(platform::Engine& engine, platform::GameObject* canvas, KeyTurns& keys);

}  // namespace game
