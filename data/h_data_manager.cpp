#include "data/h_data_manager.h"

#include "platform/engine.h"

namespace game {

hDataManager& hDataManager::getInstance(platform::Engine& engine) {
  return engine.FindOrCreateSingleton<hDataManager>("hDataManager");
}

}  // namespace game
