#pragma once
// One copy of the program per data folder: two copies on one folder would
// each save their own progress over the other's. The first holds an advisory
// lock (flock) on "brindleton.lock" there for as long as this object lives;
// the kernel drops it when the process ends, however it ends, so a crash never
// leaves the folder locked. Programs the holder starts do not inherit it.
//
// The lock is the program's, not the engine's: flock refuses a second
// descriptor even in the same process, and tests run several games on one
// folder on purpose.

#include <filesystem>
#include <string>

namespace platform {

class FolderLock {
 public:
  static constexpr const char* kFileName = "brindleton.lock";

  enum class State {
    kHeld,           // this copy has the folder
    kHeldElsewhere,  // another process has it
    kUnavailable,    // the lock could not be tried; problem() says why
  };

  // Makes a missing folder (a first run) and the empty lock file, nothing else.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  State state_ = State::kUnavailable;
  std::string problem_;
};

}  // namespace platform
