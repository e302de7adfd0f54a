/*
 * Gathers the registration of the game's scenes in one call, which only passes the engine on to
 * each scene's own register function.
 */
#include "scenes/game_scenes.h"

#include "scenes/consent_scenes.h"
#include "scenes/ingame_scene.h"
#include "scenes/moregames_scene.h"
#include "scenes/stage_select_scene.h"

namespace game {

void RegisterGameScenes(platform::Engine& engine) {
  RegisterIntroScene(engine);
  RegisterMainMenuScene(engine);
  RegisterInGameScene(engine);
  RegisterStageSelectScene(engine);
  RegisterConsentScenes(engine);
  RegisterMoreGamesScene(engine);
}

}  // namespace game
