#pragma once
// The desktop's device identifier: a random version-4 UUID, made once and
// kept in a file of its own beside the progress, not in a file the player edits.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace game {

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hex, with the version
// and variant bits set over the given bytes.
std::string FormatUuidV4(std::array<std::uint8_t, 16> bytes);
std::string MakeUuidV4(platform::RandomSource& random);
// Five groups of 8, 4, 4, 4 and 12 hex digits.
bool IsUuid(std::string_view text);

class DeviceIdentifier {
 public:
  static constexpr const char* kFileName = "deviceUuid.txt";

  // Reads `file` (empty: kept in memory only). An identifier that earlier
  // versions kept under `oldKey` in `settings` moves to the file, and the key
  // leaves the settings once the file holds it.
  DeviceIdentifier(std::filesystem::path file, platform::Settings& settings, const char* oldKey, platform::Log& log);

  // Made on first use and kept; one that does not read is made anew.
  const std::string& Get(platform::RandomSource& random);

 private:
  bool Keep(const std::string& uuid);

  std::filesystem::path file_;
  platform::Log& log_;
  std::string uuid_;
};

}  // namespace game
