#include "data/run_values.h"

#include "data/h_data_manager.h"

namespace game {

const SavedProgress& ProgressOf(platform::Engine& engine) { return hDataManager::getInstance(engine).progress(); }

GameInPlay& CurrentGame(platform::Engine& engine) { return hDataManager::getInstance(engine).game_; }

Session& CurrentSession(platform::Engine& engine) { return hDataManager::getInstance(engine).session_; }

}  // namespace game
