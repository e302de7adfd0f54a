#include "data/run_values.h"

#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/session.h"
#include "platform/engine.h"

namespace game {
namespace {

// The game in play and the session, on one object that survives scene changes.
class RunValues : public platform::Component {
 public:
  GameInPlay game;
  Session session;
};

RunValues& RunValuesOf(platform::Engine& engine) { return engine.FindOrCreateSingleton<RunValues>("RunValues"); }

}  // namespace

const SavedProgress& ProgressOf(platform::Engine& engine) { return hDataManager::getInstance(engine).progress(); }

GameInPlay& CurrentGame(platform::Engine& engine) { return RunValuesOf(engine).game; }

Session& CurrentSession(platform::Engine& engine) { return RunValuesOf(engine).session; }

}  // namespace game
