#pragma once
// The desktop's cloud save: a folder the player chooses (a synced folder, a
// network share). The game's save text is kept there whole, and a copy there
// that is newer than the local save is handed back at start.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class Log;
}

namespace game {

class CloudFolder {
 public:
  // An empty or relative path means no cloud. Copies that do not read and
  // writes that fail leave a line in the log.
  CloudFolder(std::filesystem::path folder, platform::Log& log);

  bool configured() const { return !folder_.empty(); }
  // Writes the text whole; false when there is no cloud or it cannot be written.
  bool Store(const std::string& saveText) const;
  // The cloud copy when it is newer than the local save file (or there is
  // none) and differs from it. Files too large to be a save are not read.
  std::optional<std::string> NewerCopy(const std::filesystem::path& localSave) const;

  static constexpr const char* kFileName = "basicData.xml";

 private:
  std::filesystem::path folder_;
  platform::Log& log_;
};

}  // namespace game
