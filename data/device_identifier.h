#pragma once
// The device identifier from the native layer and its short form, the fifth
// "-"-separated group, which the reward code texts carry.

#include <string>
#include <string_view>

namespace game {

// The fifth group, or empty when the identifier has fewer than five groups.
std::string ShortIdentifier(std::string_view uuid);

// Where the store gets the device identifier on a first run: the bridge, which
// asks the native layer. The scene hands it to the store, so the store needs
// no bridge of its own.
class DeviceIdentifierSource {
 public:
  virtual ~DeviceIdentifierSource() = default;
  // Hands the identifier to the store's SetDeviceIdentifier.
  virtual void GetUUID() = 0;
};

}  // namespace game
