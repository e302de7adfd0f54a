#pragma once
// Files: the folders the game may use, whole-file reads that never block and
// never read more than a cap, and writes that go to a temporary file renamed
// over the old one so a crash never leaves half a file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

class Log;

struct Paths {
  std::filesystem::path dataDir;    // the player's progress, and what goes with it
  std::filesystem::path configDir;  // settings, which a player may edit
  std::filesystem::path stateDir;   // the log
  std::filesystem::path cacheDir;   // may be cleared by the system
  std::filesystem::path assetDir;   // shipped resources, read-only
  // Everything in one folder (--data-dir, $BRINDLETON_DATA_DIR): there is no other place to move files from.
  bool oneFolder() const { return configDir == dataDir && stateDir == dataDir; }
};

// Default folders: everything in $BRINDLETON_DATA_DIR when it is set
// (OneFolderPaths); else each in its XDG base folder's "brindleton":
// progress under $XDG_DATA_HOME (~/.local/share), settings under
// $XDG_CONFIG_HOME (~/.config), the log under $XDG_STATE_HOME (~/.local/state),
// the cache under $XDG_CACHE_HOME (~/.cache). $BRINDLETON_CACHE_DIR names
// the cache in both cases.
Paths DefaultPaths();
// Progress, settings and log in `folder`, the cache in its "cache"; the shipped data as DefaultPaths.
Paths OneFolderPaths(const std::filesystem::path& folder);

// A shipped text resource by name: "cube2stage" is ASSETS/text/cube2stage.txt.
std::filesystem::path TextResourcePath(const std::filesystem::path& assetDir, const std::string& name);

// The most a read takes in, per kind of file.
namespace file_caps {
inline constexpr std::size_t kSave = std::size_t{4} << 20;
inline constexpr std::size_t kSmall = std::size_t{256} << 10;  // records, settings, small state
inline constexpr std::size_t kAny = std::size_t{64} << 20;
}  // namespace file_caps

enum class FileState {
  kRead,
  kAbsent,      // nothing at the path
  kDamaged,     // not a regular file, or larger than the cap
  kUnreadable,  // there, but it does not open or read (a dangling link, no permission)
};

struct FileRead {
  FileState state = FileState::kAbsent;
  std::string text;     // only when read
  std::string problem;  // what is wrong, for the log
};

// The game's own files are never reached through a link: one could point
// anywhere. Shipped resources and files named on the command line may be links.
enum class Links { kRefuse, kFollow };

// Opens without blocking (a FIFO or device is refused, never waited on) and
// reads at most `maxBytes`; a link, unless followed, is damaged.
FileRead ReadFileChecked(const std::filesystem::path& path, std::size_t maxBytes, Links links = Links::kRefuse);
// "cannot read PATH (problem)", "PATH is damaged (problem)", or for a file
// that read but whose content is wrong, "PATH is damaged".
std::string DescribeFailedRead(const std::filesystem::path& path, const FileRead& read);

// Follows links: for shipped resources and files named on the command line.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes = file_caps::kAny);
// For the files the game keeps: an absent one is nothing to report (a first
// run), one that is there but does not read leaves a warning under `area`.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path, Log& log, std::string_view area,
                                             std::size_t maxBytes = file_caps::kAny);

// A file the game writes keeps the mode it had; a new one is 0644, or 0600
// when it may hold secrets (a password).
enum class FileMode { kShared, kPrivate };

// Creates missing parent folders (MakeFolders); syncs the file before the
// rename and the folder after it. A link in the file's place is replaced, not
// followed. Returns false when the file could not be written.
[[nodiscard]] bool WriteFileAtomic(const std::filesystem::path& path, const std::string& contents,
                                   FileMode mode = FileMode::kShared);
// WriteFileAtomic, leaving a warning under `area` when it fails.
bool WriteFileOrWarn(const std::filesystem::path& path, const std::string& contents, Log& log, std::string_view area,
                     FileMode mode = FileMode::kShared);
// WriteFileAtomic that first keeps the file it replaces as KeptCopyPath(path, 1),
// moving the older copies up to `keep` (the oldest goes).
[[nodiscard]] bool WriteFileKeepingCopies(const std::filesystem::path& path, const std::string& contents, int keep);
// "basicData.xml" -> "basicData.1.xml".
std::filesystem::path KeptCopyPath(const std::filesystem::path& path, int number);

// Keeps a file that does not read beside it under a dated name
// ("basicData.damaged-20260101-120000.xml"), so nothing overwrites it; of
// these only the newest `keep` stay. kMove moves it out of the way.
// kLinkUntilReplaced gives it the dated name as a second name and leaves it
// in place for a write that replaces it next, so a crash before that write
// still finds it (a folder, which cannot be linked, is moved). Returns the
// dated path, or nothing (with a warning) when it could not be kept.
enum class SetAside { kMove, kLinkUntilReplaced };
inline constexpr int kKeptDamagedFiles = 3;
std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& path, Log& log, std::string_view area,
                                                     SetAside how = SetAside::kMove, int keep = kKeptDamagedFiles);
// The end of the caller's log line about it: "; kept as NAME", or nothing.
std::string DescribeKept(const std::optional<std::filesystem::path>& kept);

// Makes the data folder when it is missing and checks that a file with a name
// as long as any the game uses can be written in it; what is wrong when not.
// An empty path is no folder and fine.
std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder);
// Makes the folder and its missing parents, each 0700: the player's alone.
std::error_code MakeFolders(const std::filesystem::path& folder);
// Removes the temporary files a write that died before its rename left in the folder.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder, Log& log);
bool RemoveFile(const std::filesystem::path& path);
// Moves a regular file to `to` (another file system: copied, then removed),
// unless `to` is already there; what it did, for the log, or nothing when
// there was nothing at `from`.
std::optional<std::string> MoveFileOnce(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform
