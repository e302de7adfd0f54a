#include "platform/files.h"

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

std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::filesystem::path(value) : std::filesystem::path();
}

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
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

FileRead Failed(FileState state, std::string problem) { return FileRead{state, {}, std::move(problem)}; }

std::string ErrorText(int error) { return std::strerror(error); }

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
}

std::filesystem::path TemporaryPath(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += kTemporarySuffix;
  return temporary;
}

// Writes and syncs the temporary file beside `path`; false (and no file) when it fails.
bool WriteTemporary(const std::filesystem::path& temporary, const std::string& contents) {
  // A FIFO put in its place fails at once instead of waiting for a reader.
  Descriptor fd(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644));
  if (fd.get() < 0) return false;
  const bool written = WriteAll(fd.get(), contents) && ::fsync(fd.get()) == 0;
  if (fd.Close() && written) return true;
  std::error_code error;
  std::filesystem::remove(temporary, error);
  return false;
}

bool WriteWithCopies(const std::filesystem::path& path, const std::string& contents, int keep) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  const std::filesystem::path temporary = TemporaryPath(path);
  if (!WriteTemporary(temporary, contents)) return false;
  if (keep > 0 && std::filesystem::is_regular_file(path, error)) {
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
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

struct DamagedCopy {
  std::string stamp;
  int again = 1;  // a later copy within the same second counts on
  std::filesystem::path path;
  bool operator<(const DamagedCopy& other) const { return std::tie(stamp, again) < std::tie(other.stamp, other.again); }
};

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
    const std::size_t dash = stamp.find('-', stamp.find('-') + 1);
    const int again = dash == std::string::npos ? 1 : std::atoi(stamp.c_str() + dash + 1);
    copies.push_back({stamp.substr(0, dash), again, it->path()});
  }
  std::sort(copies.begin(), copies.end());
  return copies;
}

}  // namespace

Paths DefaultPaths() {
  Paths paths;
  paths.dataDir = FromEnvironment("BRINDLETON_DATA_DIR");
  if (paths.dataDir.empty()) paths.dataDir = XdgFolder("XDG_DATA_HOME", ".local/share");
  paths.cacheDir = FromEnvironment("BRINDLETON_CACHE_DIR");
  if (paths.cacheDir.empty()) paths.cacheDir = XdgFolder("XDG_CACHE_HOME", ".cache");
  paths.assetDir = FirstPresentAssetFolder(AssetFolderCandidates(ProgramAssetFolderPlaces()));
  return paths;
}

std::filesystem::path TextResourcePath(const std::filesystem::path& assetDir, const std::string& name) {
  return assetDir / "text" / (name + ".txt");
}

FileRead ReadFileChecked(const std::filesystem::path& path, std::size_t maxBytes) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Failed(FileState::kAbsent, "absent");
    return Failed(FileState::kUnreadable, ErrorText(errno));
  }
  // A device or FIFO is not even opened: opening some has effects of its own.
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    return Failed(FileState::kDamaged, "not a regular file");
  }
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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
  if (read.state == FileState::kRead) return path.string() + " is damaged";
  return path.string() + " is damaged (" + read.problem + ")";
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileRead read = ReadFileChecked(path, maxBytes);
  if (read.state != FileState::kRead) return std::nullopt;
  return std::move(read.text);
}

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path, Log& log, std::string_view area,
                                             std::size_t maxBytes) {
  FileRead read = ReadFileChecked(path, maxBytes);
  if (read.state == FileState::kRead) return std::move(read.text);
  if (read.state != FileState::kAbsent) log.Warning(area, DescribeFailedRead(path, read));
  return std::nullopt;
}

bool WriteFileAtomic(const std::filesystem::path& path, const std::string& contents) {
  return WriteWithCopies(path, contents, 0);
}

bool WriteFileOrWarn(const std::filesystem::path& path, const std::string& contents, Log& log, std::string_view area) {
  if (WriteFileAtomic(path, contents)) return true;
  log.Warning(area, "cannot write " + path.string());
  return false;
}

bool WriteFileKeepingCopies(const std::filesystem::path& path, const std::string& contents, int keep) {
  return WriteWithCopies(path, contents, keep);
}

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
  std::error_code error;
  while (std::filesystem::symlink_status(kept, error).type() != std::filesystem::file_type::not_found) {
    kept = DamagedCopyPath(path, stamp, ++again);
  }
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
  return kept ? "; kept as " + kept->filename().string() : std::string();
}

std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder) {
  if (folder.empty()) return std::nullopt;
  const std::string name = "the data folder " + folder.string();
  std::error_code error;
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
    return name + " is a file, not a folder";
  }
  std::filesystem::create_directories(folder, error);
  if (error) return name + " cannot be made (" + error.message() + ")";
  const std::filesystem::path probe = folder / ".write-check";
  if (!WriteFileAtomic(probe, "")) return name + " cannot be written";
  RemoveFile(probe);
  return std::nullopt;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& folder, Log& log) {
  if (folder.empty()) return;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    if (it->path().extension() != kTemporarySuffix ||
        it->symlink_status(typeError).type() == std::filesystem::file_type::directory) {
      continue;
    }
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) {
      log.Info("files", "removed " + it->path().string() + ", left by a write that did not finish");
    }
  }
}

bool RemoveFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::remove(path, error);
}

}  // namespace platform
