#pragma once
// Starts the program on the command line's choice (--play): once the data
// store has started, the launcher starts the chosen game, or opens the stage
// select, through the one game start the menus use (mode_select/game_start.h).

#include "mode_select/play_choice.h"
#include "platform/component.h"

namespace game {

class PlayLauncher : public platform::Component {
 public:
  PlayChoice choice;

 protected:
  void Start() override;
};

// Registers the scenes and opens the intro, whose routing leads on.
void LaunchMenu(platform::Engine& engine);

// Registers the scenes and a launcher for the choice; the game starts on the
// first frames (the store's start-up, then the scene).
void LaunchGame(platform::Engine& engine, const PlayChoice& choice);

}  // namespace game
