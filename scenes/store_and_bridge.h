#pragma once
// The two objects every scene shares from the first frame on: the data store
// and the bridge, made in that order and wired so that the store's first run
// asks the bridge for the device identifier.

namespace platform {
class Engine;
}

namespace game {

class hDataManager;

hDataManager& CreateStoreAndBridge(platform::Engine& engine);

}  // namespace game
