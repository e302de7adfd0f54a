#pragma once
// What screens read without changing the progress: the saved progress, the
// game in play (which the play screens move on) and the session. A screen that
// changes the progress calls a verb of the store (data/h_data_manager.h).

namespace platform {
class Engine;
}

namespace game {

struct GameInPlay;
struct SavedProgress;
struct Session;

const SavedProgress& ProgressOf(platform::Engine& engine);

// The game the last game start made.
GameInPlay& CurrentGame(platform::Engine& engine);
Session& CurrentSession(platform::Engine& engine);

}  // namespace game
