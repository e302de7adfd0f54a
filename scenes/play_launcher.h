#pragma once
// Starts a game straight from the command line (--play), the way the menus
// do: once the data store has started, it writes the chosen game into the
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

// Registers the scenes and opens the main menu through the plain intro.
void LaunchMenu(platform::Engine& engine);

// Registers the scenes and a launcher for the choice; the game starts
// on the first frames (the store's start-up, then the scene).
void LaunchGame(platform::Engine& engine, const PlayChoice& choice);

// Writes a stage, classic or versus game into the store as its menu would;
// false when the stage's record does not read (nothing is changed then).
bool PrepareGame(platform::Engine& engine, hDataManager& store, const PlayChoice& choice);

}  // namespace game
