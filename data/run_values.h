#pragma once
// The game in play and the session, for the screens that read or move them on.

namespace platform {
class Engine;
}

namespace game {

struct GameInPlay;
struct Session;

// The game the last game start made.
GameInPlay& CurrentGame(platform::Engine& engine);
Session& CurrentSession(platform::Engine& engine);

}  // namespace game
