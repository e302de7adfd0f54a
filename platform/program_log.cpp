#include "platform/program_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace platform {
namespace {

void RotateWhenLarge(const std::filesystem::path& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  if (static_cast<std::uintmax_t>(info.st_size) <= ProgramLog::kRotateBytes) return;
  std::filesystem::path older = file;
  older += ".1";
  std::error_code error;
  std::filesystem::rename(file, older, error);
}

// The log file open for appending, with its size, or -1 with `problem` said.
int OpenLogFile(const std::filesystem::path& file, std::string& problem, std::uintmax_t& size) {
  // A device or FIFO is not even opened: opening some has effects of its own.
  struct stat info {};
  if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    problem = file.string() + (S_ISLNK(info.st_mode) ? " is a link" : " is not a regular file");
    return -1;
  }
  // The flags hold for a link or FIFO put there since the check.
  const int fd =
      ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) {
    problem = "cannot open " + file.string() + " (" + (errno == ELOOP ? "a link" : std::strerror(errno)) + ")";
    return -1;
  }
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    size = static_cast<std::uintmax_t>(info.st_size);
    return fd;
  }
  problem = file.string() + " is not a regular file";
  ::close(fd);
  return -1;
}

}  // namespace

ProgramLog::ProgramLog(const std::filesystem::path& folder, std::FILE* console) : console_(console) {
  if (folder.empty()) return;
  // On a first run the folder is not there yet; whether it can be used is the engine's check to report.
  if (MakeFolders(folder)) return;
  file_ = folder / kFileName;
  RotateWhenLarge(file_);
  std::string problem;
  fd_ = OpenLogFile(file_, problem, size_);
  if (fd_ < 0 && !problem.empty()) Warning("log", problem + "; this run's lines go to the console only");
}

ProgramLog::~ProgramLog() {
  for (auto& [area, last] : lastByArea_) SayRepeats(last);
  if (fd_ >= 0) ::close(fd_);
}

void ProgramLog::Write(const LogLine& line) {
  const auto it = lastByArea_.find(line.area);
  if (it == lastByArea_.end()) {
    lastByArea_.emplace(line.area, LastLine{line, 0});
  } else if (it->second.line == line) {
    ++it->second.repeats;
    return;
  } else {
    SayRepeats(it->second);
    it->second.line = line;
  }
  Put(line);
}

void ProgramLog::SayRepeats(LastLine& last) {
  if (last.repeats == 0) return;
  Put(LogLine{last.line.level, last.line.area,
              last.line.message + " (repeated " + std::to_string(last.repeats) + " times)"});
  last.repeats = 0;
}

void ProgramLog::Put(const LogLine& line) {
  const std::string text = FormatLogLine(line);
  std::fprintf(console_, "brindleton: %s\n", text.c_str());
  if (fd_ < 0) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  const std::size_t stampLength = std::strftime(stamp, sizeof stamp, "%F %T ", &local);
  Append(std::string(stamp, stampLength) + text + '\n');
}

void ProgramLog::Append(const std::string& entry) {
  // A full disk loses the line, never the game's time: the file was opened without blocking.
  for (std::size_t written = 0; written < entry.size();) {
    const ssize_t n = ::write(fd_, entry.data() + written, entry.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
    size_ += static_cast<std::uintmax_t>(n);
  }
  if (size_ <= kRotateBytes) return;
  ::close(fd_);
  RotateWhenLarge(file_);
  std::string problem;
  fd_ = OpenLogFile(file_, problem, size_);
  if (fd_ < 0)
    std::fprintf(console_, "brindleton: warning log: %s; the lines go to the console only\n", problem.c_str());
}

}  // namespace platform
