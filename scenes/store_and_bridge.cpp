/*
 * Gives the store the bridge as its identifier source before handing the store back to the caller.
 */
#include "scenes/store_and_bridge.h"

#include "bridge/h_network_message.h"
#include "data/h_data_manager.h"

namespace game {

hDataManager& CreateStoreAndBridge(platform::Engine& engine) {
  hDataManager& store = hDataManager::getInstance(engine);
  store.SetDeviceIdentifierSource(&hNetworkMessage::getInstance(engine));
  return store;
}

}  // namespace game
