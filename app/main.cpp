// Starts the game. Until the player's window exists, this runs the engine on
// the headless backend for a few seconds and reports what happened.

#include <cstdio>
#include <string_view>

#include "platform/headless/headless_game.h"
#include "shell/sound_manager.h"

int main(int argc, char** argv) {
  double seconds = 2.0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      std::puts("usage: brindleton [--seconds N]");
      return 0;
    }
    if (argument == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
  }
  platform::headless::HeadlessGame game(platform::DefaultPaths().dataDir);
  game::SoundManager::PlayMusic(game.engine(), game::sounds::kMenuMusic);
  game.RunSeconds(seconds);
  std::printf("brindleton: ran %ld frames (%.2f s) headless; music %s, effects %s\n",
              game.engine().time().frameCount(), game.engine().time().realtimeSinceStartup(),
              game::SoundManager::GetIsBGM(game.engine()) ? "on" : "off",
              game::SoundManager::GetIsEffect(game.engine()) ? "on" : "off");
  return 0;
}
