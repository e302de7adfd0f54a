#include "platform/files.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>
#include <tuple>
#include <vector>

#include "platform/asset_folder.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr const char* kTemporarySuffix = ".tmp";
constexpr const char* kDamagedMark = ".damaged-";
// Names tried for a copy set aside within one second, before giving up.
constexpr int kNameTries = 100;
// As long as the longest name the game gives a file ("stageSelect.damaged-20260101-120000-99.txt.tmp"
// and room to spare), so a folder whose path leaves no room for one is found at start.
constexpr std::size_t kProbeNameLength = 64;

// A variable set to nothing counts as unset.
std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::filesystem::path(value) : std::filesystem::path();
}

// Tries the variable, then the home folder, then the system's temporary folder. With HOME as
// /home/player and the variable unset, the base is /home/player/.local/share.
std::filesystem::path XdgFolder(const char* variable, const char* homeFallback) {
  std::filesystem::path base = FromEnvironment(variable);
  if (base.empty()) {
    const std::filesystem::path home = FromEnvironment("HOME");
    base = home.empty() ? std::filesystem::temp_directory_path() : home / homeFallback;
  }
  return base / "brindleton";
}

// Closes the descriptor on every path out.
class Descriptor {
 public:
  // Takes ownership of the descriptor; a negative one from a failed open is allowed and never
  // closed.
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    // Forgotten before closing, so the destructor cannot close the number again after another open
    // has received it.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

FileRead Failed(FileState state, std::string problem) { return FileRead{state, {}, std::move(problem)}; }

std::string ErrorText(int error) { return std::strerror(error); }

// One write may take just part of the data: if 4096 of 10000 bytes go out, the next call starts at
// 4096. Interrupted calls are repeated, and a result of zero counts as failure so that the loop
// cannot spin.
bool WriteAll(int fd, const std::string& contents) {
  std::size_t written = 0;
  while (written < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// A rename is only lasting once the folder holding it is on disk.
void SyncFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
#ifdef __EMSCRIPTEN__
  // A page's folders are on disk once the browser's storage has them (web/storage.js).
  EM_ASM(BrindletonStorage.changed());
#endif
}

// "save.json" becomes "save.json.tmp". Staying in the same folder keeps both names on one file
// system, which the later rename needs.
std::filesystem::path TemporaryPath(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += kTemporarySuffix;
  return temporary;
}

// The mode the file had, or none for a new file.
std::optional<mode_t> ModeKept(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  return std::nullopt;
}

// Writes and syncs the temporary file beside `path`; false (and no file) when it fails.
bool WriteTemporary(const std::filesystem::path& temporary, const std::string& contents, FileMode mode,
                    std::optional<mode_t> kept) {
  // Made afresh, so a temporary left behind lends it neither its mode nor its links.
  ::unlink(temporary.c_str());
  // A FIFO put in its place fails at once instead of waiting for a reader.
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                       mode == FileMode::kPrivate ? 0600 : 0644));
  if (fd.get() < 0) return false;
  bool written = !kept || ::fchmod(fd.get(), *kept) == 0;
  written = written && WriteAll(fd.get(), contents) && ::fsync(fd.get()) == 0;
  if (fd.Close() && written) return true;
  std::error_code error;
  std::filesystem::remove(temporary, error);
  return false;
}

bool WriteWithCopies(const std::filesystem::path& path, const std::string& contents, int keep, FileMode mode) {
  std::error_code error;
  if (path.has_parent_path()) error = MakeFolders(path.parent_path());
  const std::filesystem::path temporary = TemporaryPath(path);
  if (!WriteTemporary(temporary, contents, mode, ModeKept(path))) return false;
  // A link in the file's place is replaced, never followed.
  if (keep > 0 && std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::regular) {
    for (int number = keep - 1; number >= 1; --number) {
      std::filesystem::rename(KeptCopyPath(path, number), KeptCopyPath(path, number + 1), error);
    }
    // A second name for the old file: the rename below leaves it whole there.
    const std::filesystem::path newest = KeptCopyPath(path, 1);
    std::filesystem::remove(newest, error);
    std::filesystem::create_hard_link(path, newest, error);
    if (error) std::filesystem::copy_file(path, newest, error);
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  SyncFolder(path);
  return true;
}

std::string DateStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // Fields of fixed width from year down to second, so comparing stamps as text compares their
  // times. DamagedCopies relies on the single dash inside.
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

struct DamagedCopy {
  std::string stamp;
  int again = 1;  // a later copy within the same second counts on
  std::filesystem::path path;
  // The repeat number is compared as a number, which puts 10 after 9; as text it would come first.
  bool operator<(const DamagedCopy& other) const { return std::tie(stamp, again) < std::tie(other.stamp, other.again); }
};

// For save.json the first copy is save.damaged-STAMP.json and the second in the same second is
// save.damaged-STAMP-2.json.
std::filesystem::path DamagedCopyPath(const std::filesystem::path& path, const std::string& stamp, int again) {
  std::filesystem::path copy = path;
  copy.replace_filename(path.stem().string() + kDamagedMark + stamp + (again > 1 ? "-" + std::to_string(again) : "") +
                        path.extension().string());
  return copy;
}

// The dated copies of `path` beside it, oldest first.
std::vector<DamagedCopy> DamagedCopies(const std::filesystem::path& path) {
  const std::string prefix = path.stem().string() + kDamagedMark;
  const std::string extension = path.extension().string();
  std::vector<DamagedCopy> copies;
  std::error_code error;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(extension)) continue;
    const std::string stamp = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    // Looks for the second dash, since the first belongs to the stamp. In STAMP-2 it precedes the
    // 2; without one the copy is number 1 and the whole text is the stamp.
    const std::size_t dash = stamp.find('-', stamp.find('-') + 1);
    const int again = dash == std::string::npos ? 1 : std::atoi(stamp.c_str() + dash + 1);
    copies.push_back({stamp.substr(0, dash), again, it->path()});
  }
  std::sort(copies.begin(), copies.end());
  return copies;
}

// The shipped data as tools and tests read it, found from the program's folder: no path is compiled in.
std::filesystem::path ProgramAssetFolder() {
  return FirstPresentAssetFolder(AssetFolderCandidates(ProgramAssetFolderPlaces()));
}

}  // namespace

Paths DefaultPaths() {
  Paths paths;
  if (const std::filesystem::path one = FromEnvironment("BRINDLETON_DATA_DIR"); !one.empty()) {
    paths = OneFolderPaths(one);
  } else {
    paths.dataDir = XdgFolder("XDG_DATA_HOME", ".local/share");
    paths.configDir = XdgFolder("XDG_CONFIG_HOME", ".config");
    paths.stateDir = XdgFolder("XDG_STATE_HOME", ".local/state");
    paths.cacheDir = XdgFolder("XDG_CACHE_HOME", ".cache");
    paths.assetDir = ProgramAssetFolder();
  }
  if (const std::filesystem::path cache = FromEnvironment("BRINDLETON_CACHE_DIR"); !cache.empty()) {
    paths.cacheDir = cache;
  }
  return paths;
}

Paths OneFolderPaths(const std::filesystem::path& folder) {
  Paths paths;
  paths.dataDir = paths.configDir = paths.stateDir = folder;
  paths.cacheDir = folder / "cache";
  paths.assetDir = ProgramAssetFolder();
  return paths;
}

std::filesystem::path TextResourcePath(const std::filesystem::path& assetDir, const std::string& name) {
  return assetDir / "text" / (name + ".txt");
}

FileRead ReadFileChecked(const std::filesystem::path& path, std::size_t maxBytes, Links links) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Failed(FileState::kAbsent, "absent");
    return Failed(FileState::kUnreadable, ErrorText(errno));
  }
  if (links == Links::kRefuse && S_ISLNK(link.st_mode)) return Failed(FileState::kDamaged, "a link");
  // A device or FIFO is not even opened: opening some has effects of its own.
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    return Failed(FileState::kDamaged, "not a regular file");
  }
  // A link put in its place between the checks and the open fails the open.
  const int noLinks = links == Links::kRefuse ? O_NOFOLLOW : 0;
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noLinks));
  if (fd.get() < 0) return Failed(FileState::kUnreadable, ErrorText(errno));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Failed(FileState::kUnreadable, ErrorText(errno));
  if (!S_ISREG(info.st_mode)) return Failed(FileState::kDamaged, "not a regular file");
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return Failed(FileState::kDamaged, "too large");
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t size = 0;
  // One byte beyond the cap tells a file that grew while it was read.
  while (size <= maxBytes) {
    if (size == text.size()) text.resize(std::min(maxBytes + 1, std::max<std::size_t>(size * 2, 4096)));
    const ssize_t n = ::read(fd.get(), text.data() + size, text.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failed(FileState::kUnreadable, ErrorText(errno));
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  if (size > maxBytes) return Failed(FileState::kDamaged, "too large");
  text.resize(size);
  return FileRead{FileState::kRead, std::move(text), {}};
}

std::string DescribeFailedRead(const std::filesystem::path& path, const FileRead& read) {
  if (read.state == FileState::kUnreadable) return "cannot read " + path.string() + " (" + read.problem + ")";
  // The bytes were read but the caller found their content unusable, so there is no problem text
  // to add.
  if (read.state == FileState::kRead) return path.string() + " is damaged";
  return path.string() + " is damaged (" + read.problem + ")";
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileRead read = ReadFileChecked(path, maxBytes, Links::kFollow);
  if (read.state != FileState::kRead) return std::nullopt;
  return std::move(read.text);
}

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path, Log& log, std::string_view area,
                                             std::size_t maxBytes) {
  FileRead read = ReadFileChecked(path, maxBytes);
  if (read.state == FileState::kRead) return std::move(read.text);
  // An absent file is an ordinary case and leaves no log line.
  if (read.state != FileState::kAbsent) log.Warning(area, DescribeFailedRead(path, read));
  return std::nullopt;
}

bool WriteFileAtomic(const std::filesystem::path& path, const std::string& contents, FileMode mode) {
  return WriteWithCopies(path, contents, 0, mode);
}

bool WriteFileOrWarn(const std::filesystem::path& path, const std::string& contents, Log& log, std::string_view area,
                     FileMode mode) {
  if (WriteFileAtomic(path, contents, mode)) return true;
  log.Warning(area, "cannot write " + path.string());
  return false;
}

bool WriteFileKeepingCopies(const std::filesystem::path& path, const std::string& contents, int keep) {
  return WriteWithCopies(path, contents, keep, FileMode::kShared);
}

// save.json with number 1 gives save.1.json; 1 is the newest copy, and higher numbers are older.
std::filesystem::path KeptCopyPath(const std::filesystem::path& path, int number) {
  std::filesystem::path copy = path;
  copy.replace_filename(path.stem().string() + "." + std::to_string(number) + path.extension().string());
  return copy;
}

std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& path, Log& log, std::string_view area,
                                                     SetAside how, int keep) {
  const std::string stamp = DateStamp();
  int again = 1;
  for (const DamagedCopy& copy : DamagedCopies(path)) {
    if (copy.stamp == stamp) again = std::max(again, copy.again + 1);
  }
  std::filesystem::path kept = DamagedCopyPath(path, stamp, again);
  // Only "not found" frees a name: any other answer (no permission, a name too long) is
  // the same for every name tried, so it ends the search.
  struct stat taken {};
  int tries = 0;
  while (::lstat(kept.c_str(), &taken) == 0 && ++tries < kNameTries) kept = DamagedCopyPath(path, stamp, ++again);
  if (errno != ENOENT || tries == kNameTries) {
    const std::string why = tries == kNameTries ? "every name is taken" : ErrorText(errno);
    log.Warning(area, "cannot move " + path.string() + " aside (" + why + ")");
    return std::nullopt;
  }
  std::error_code error;
  // link() names a link itself, not what it points to.
  const bool linked = how == SetAside::kLinkUntilReplaced && ::link(path.c_str(), kept.c_str()) == 0;
  error.clear();
  if (!linked) std::filesystem::rename(path, kept, error);
  if (error) {
    log.Warning(area, "cannot move " + path.string() + " aside (" + error.message() + ")");
    return std::nullopt;
  }
  SyncFolder(path);
  const std::vector<DamagedCopy> copies = DamagedCopies(path);
  // A folder that is not empty stays: only files the game set aside go.
  for (std::size_t i = 0; i + static_cast<std::size_t>(keep) < copies.size(); ++i) {
    std::filesystem::remove(copies[i].path, error);
  }
  return kept;
}

std::string DescribeKept(const std::optional<std::filesystem::path>& kept) {
  // Made to be appended to a log message, so it is empty when nothing was kept.
  return kept ? "; kept as " + kept->filename().string() : std::string();
}

std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder) {
  if (folder.empty()) return std::nullopt;
  const std::string name = "the data folder " + folder.string();
  std::error_code error;
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
    return name + " is a file, not a folder";
  }
  error = MakeFolders(folder);
  if (error) return name + " cannot be made (" + error.message() + ")";
  const std::string check = ".write-check-";
  const std::filesystem::path probe = folder / (check + std::string(kProbeNameLength - check.size(), 'x'));
  const Descriptor fd(
      ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
  if (fd.get() < 0 && errno != EEXIST) return name + " cannot be written (" + ErrorText(errno) + ")";
  RemoveFile(probe);
  return std::nullopt;
}

std::error_code MakeFolders(const std::filesystem::path& folder) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
    // A part that cannot be made, or searched, is still fine when the folder itself is there.
    const int error = errno;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return {};
    return {error, std::generic_category()};
  }
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return {errno, std::generic_category()};
  if (!S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::not_a_directory);
  return {};
}

// Has to run before any write starts in the folder, because the temporary file of a write in
// progress looks just like a leftover. Subfolders are not searched.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder, Log& log) {
  if (folder.empty()) return;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    if (it->path().extension() != kTemporarySuffix ||
        it->symlink_status(typeError).type() == std::filesystem::file_type::directory) {
      continue;
    }
    // Kept apart from the loop's own error, so that one file that cannot be removed does not end
    // the scan.
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) {
      log.Info("files", "removed " + it->path().string() + ", left by a write that did not finish");
    }
  }
}

// True only when something was removed; a missing file and a failed removal both give false.
bool RemoveFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::remove(path, error);
}

std::optional<std::string> MoveFileOnce(const std::filesystem::path& from, const std::filesystem::path& to) {
  const std::string left = "left " + from.string() + " where it is";
  struct stat info {};
  if (::lstat(from.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return left + " (" + ErrorText(errno) + ")";
  }
  if (!S_ISREG(info.st_mode)) return left + " (not a regular file)";
  if (::lstat(to.c_str(), &info) == 0 || errno != ENOENT) return left + ": " + to.string() + " is already there";
  if (const std::error_code error = MakeFolders(to.parent_path())) return left + " (" + error.message() + ")";
  std::error_code error;
  std::filesystem::rename(from, to, error);
  if (error == std::errc::cross_device_link) {
    // The copy takes the file's mode; the old one goes only once the new one is whole.
    error.clear();
    std::filesystem::copy_file(from, to, error);
    if (!error) std::filesystem::remove(from, error);
  }
  if (error) return left + " (" + error.message() + ")";
  SyncFolder(to);
  return "moved " + from.string() + " to " + to.string();
}

}  // namespace platform
