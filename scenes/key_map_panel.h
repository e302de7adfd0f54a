#pragma once
// The key map over the play screen: a quiet panel, hidden until F1; the back
// key hides it too.

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

class KeyTurns;

platform::GameObject* BuildKeyMapPanel(platform::Engine& engine, platform::GameObject* canvas, KeyTurns& keys);

}  // namespace game
