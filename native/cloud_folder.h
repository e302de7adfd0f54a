#pragma once
// The desktop's cloud save: a folder the player chooses (a synced folder, a
// network share). The game's save text is kept there whole, and the copy there
// is handed back at every start, whatever its date, and whenever another
// machine has changed it: the store merges it cell by cell and sends nothing up
// before it has.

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
  // What to hand to the store, at start and whenever the copy changed: the
  // copy's text, or an empty text when the folder holds no copy. Nothing without a cloud, or when the folder or
  // the copy cannot be read (a missing folder may be a share not mounted), is
  // empty or too large to be a save: the store then never writes over it.
  std::optional<std::string> CopyToMerge();
  struct Stored {
    // A copy that has changed since (another machine saved, or it was
    // removed): not written over, to be merged first, as CopyToMerge gives it.
    std::optional<std::string> changedCopy;
    // The save did not reach the folder: the write failed (a full disk, a
    // read-only folder), or the folder or its copy cannot be read, and then
    // nothing is written over it.
    bool failed = false;
  };
  // Writes the save text whole over the copy last handed over or written.
  Stored Store(const std::string& saveText);

  static constexpr const char* kFileName = "basicData.xml";

 private:
  std::optional<std::string> Unreadable(const std::filesystem::path& path, const char* problem);

  std::filesystem::path folder_;
  platform::Log& log_;
  // The copy as this run last handed it over or wrote it; nothing before that.
  std::optional<std::string> seen_;
};

}  // namespace game
