#pragma once
// Starts a game straight from the command line (--play), the way the menus
// will: once the data store has started, it writes the chosen game into the
// store and loads the in-game scene.

#include "platform/component.h"
#include "shell/app_options.h"

namespace game {

class hDataManager;

class PlayLauncher : public platform::Component {
 public:
  PlayChoice choice;

 protected:
  void Start() override;
};

// Registers the in-game scene and a launcher for the choice; the game starts
// on the first frames (the store's start-up, then the scene).
void LaunchGame(platform::Engine& engine, const PlayChoice& choice);

// Writes a stage or classic game into the store as its menu would and loads
// it, or starts versus matchmaking; false when the stage's record does not
// read (nothing is changed then).
bool PrepareGame(platform::Engine& engine, hDataManager& store, const PlayChoice& choice);

}  // namespace game
