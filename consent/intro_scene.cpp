/*
 * Creates the data store in Awake, ahead of the routine from Start, which waits and then loads the
 * scene that StartUpScene picks.
 */
#include "consent/intro_scene.h"

#include "consent/start_up_routing.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"

namespace game {

void IntroScene::Awake() { hDataManager::getInstance(engine()).Create(); }

void IntroScene::Start() { StartRoutine(IntroFinish()); }

platform::Routine IntroScene::IntroFinish() {
  co_await platform::WaitSeconds{kIntroSeconds};
  engine().LoadScene(StartUpScene(engine(), crossPromotionDue));
}

}  // namespace game
