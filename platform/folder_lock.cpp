/*
 * Claims a folder for this process on construction and gives it up on destruction. The constructor
 * makes the folder, opens the lock file in it and tries an exclusive flock without waiting. The
 * descriptor is kept only when the lock was won, so closing it in the destructor is what releases
 * the lock. state_ starts as kUnavailable, so the early returns need only leave a problem.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/files.h"

namespace platform {
namespace {

// The open lock file, or -1 with `problem` said.
int OpenLockFile(const std::filesystem::path& file, std::string& problem) {
  // A link could point the lock, or its creation, anywhere; a FIFO must not stall the start.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) {
    problem = "cannot open " + file.string() + " (" + (errno == ELOOP ? "a link" : std::strerror(errno)) + ")";
    return -1;
  }
  struct stat info {};
  // Checked on the open descriptor, not the path, so the file examined is the one that gets
  // locked.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
  problem = file.string() + " is not a regular file";
  ::close(fd);
  return -1;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::error_code error = MakeFolders(folder);
  if (error) {
    problem_ = "cannot make " + folder.string() + " (" + error.message() + ")";
    return;
  }
  const std::filesystem::path file = folder / kFileName;
  fd_ = OpenLockFile(file, problem_);
  if (fd_ < 0) return;
  int result = 0;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    state_ = State::kHeld;
    return;
  }
  // errno still belongs to the last flock; close below may overwrite it.
  if (errno == EWOULDBLOCK) {
    state_ = State::kHeldElsewhere;
  } else {
    problem_ = "cannot lock " + file.string() + " (" + std::strerror(errno) + ")";
  }
  ::close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
