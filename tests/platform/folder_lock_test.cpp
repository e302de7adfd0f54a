// The data folder's lock: one holder at a time, free again the moment the
// holder goes however it goes, never passed on to a program the holder starts,
// and never taken through a lock file that is not a plain file of its own.

#include "platform/folder_lock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/files.h"
#include "platform/headless/headless_game.h"

namespace {

using platform::FolderLock;
using State = FolderLock::State;

class FolderLockTest : public ::testing::Test {
 protected:
  std::filesystem::path Folder() const { return scratch_.dataDir() / "data"; }
  std::filesystem::path LockFile() const { return Folder() / FolderLock::kFileName; }

  // A child process that takes the lock and waits to be killed; nothing when it could not take it.
  std::optional<pid_t> ChildHolding() const {
    int ready[2];
    if (::pipe(ready) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
      const FolderLock lock(Folder());
      const char held = lock.state() == State::kHeld ? 'y' : 'n';
      if (::write(ready[1], &held, 1) != 1) _exit(1);
      ::pause();
      _exit(0);
    }
    ::close(ready[1]);
    char held = 'n';
    const bool told = child > 0 && ::read(ready[0], &held, 1) == 1;
    ::close(ready[0]);
    if (told && held == 'y') return child;
    if (child > 0) Stop(child);
    return std::nullopt;
  }

  static void Stop(pid_t child) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }

 private:
  platform::headless::HeadlessGame scratch_;
};

TEST_F(FolderLockTest, AFirstRunMakesTheFolderAndHoldsItUntilTheLockGoes) {
  auto first = std::make_unique<FolderLock>(Folder());
  EXPECT_EQ(first->state(), State::kHeld);
  EXPECT_TRUE(std::filesystem::is_regular_file(LockFile()));
  // flock refuses a second open of the file even in the same process.
  EXPECT_EQ(FolderLock(Folder()).state(), State::kHeldElsewhere);
  EXPECT_EQ(FolderLock(Folder()).state(), State::kHeldElsewhere) << "a refused lock takes nothing away";
  first.reset();
  EXPECT_EQ(FolderLock(Folder()).state(), State::kHeld);
}

TEST_F(FolderLockTest, ALockHeldByAKilledProcessIsFreeAgain) {
  const std::optional<pid_t> child = ChildHolding();
  ASSERT_TRUE(child);
  EXPECT_EQ(FolderLock(Folder()).state(), State::kHeldElsewhere);
  Stop(*child);
  EXPECT_EQ(FolderLock(Folder()).state(), State::kHeld);
}

// The game starts a browser through xdg-open; that must not keep the folder locked after the game is gone.
TEST_F(FolderLockTest, AProgramTheHolderStartedDoesNotKeepTheLock) {
  auto lock = std::make_unique<FolderLock>(Folder());
  ASSERT_EQ(lock->state(), State::kHeld);
  // Its write end closes at the exec, so the parent reads the end of the pipe once the child runs the program.
  int execed[2];
  ASSERT_EQ(::pipe2(execed, O_CLOEXEC), 0);
  const pid_t started = ::fork();
  ASSERT_GE(started, 0);
  if (started == 0) {
    ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  ::close(execed[1]);
  char unused = 0;
  EXPECT_EQ(::read(execed[0], &unused, 1), 0);
  ::close(execed[0]);
  lock.reset();
  EXPECT_EQ(FolderLock(Folder()).state(), State::kHeld);
  Stop(started);
}

struct RefusedLockFile {
  const char* name;
  // Puts something other than a lock file of its own at `lock`, beside `elsewhere`.
  std::function<void(const std::filesystem::path& lock, const std::filesystem::path& elsewhere)> make;
  const char* problem;
};

void PrintTo(const RefusedLockFile& c, std::ostream* out) { *out << c.name; }

const RefusedLockFile kRefused[] = {
    {"LinkToAFile",
     [](const auto& lock, const auto& elsewhere) {
       ASSERT_TRUE(platform::WriteFileAtomic(elsewhere, "keep"));
       std::filesystem::create_symlink(elsewhere, lock);
     },
     "(a link)"},
    {"LinkToNothing", [](const auto& lock, const auto& elsewhere) { std::filesystem::create_symlink(elsewhere, lock); },
     "(a link)"},
    {"Fifo", [](const auto& lock, const auto&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); },
     "is not a regular file"},
    {"Folder", [](const auto& lock, const auto&) { std::filesystem::create_directory(lock); }, "cannot open"},
};

class RefusedLockFileTest : public FolderLockTest, public ::testing::WithParamInterface<RefusedLockFile> {};

TEST_P(RefusedLockFileTest, IsNotLockedThroughAndSaysWhy) {
  const std::filesystem::path elsewhere = Folder().parent_path() / "elsewhere";
  std::filesystem::create_directories(Folder());
  GetParam().make(LockFile(), elsewhere);
  const std::optional<std::string> before = platform::ReadTextFile(elsewhere);
  const FolderLock lock(Folder());
  EXPECT_EQ(lock.state(), State::kUnavailable);
  EXPECT_THAT(lock.problem(), ::testing::HasSubstr(LockFile().string()));
  EXPECT_THAT(lock.problem(), ::testing::HasSubstr(GetParam().problem));
  EXPECT_EQ(platform::ReadTextFile(elsewhere), before) << "the link's target is neither made nor changed";
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedLockFileTest, ::testing::ValuesIn(kRefused),
                         ::testing::PrintToStringParamName());

TEST_F(FolderLockTest, AFolderThatCannotBeMadeIsNotLockedAndSaysWhy) {
  ASSERT_TRUE(platform::WriteFileAtomic(Folder(), "a file"));
  const FolderLock lock(Folder());
  EXPECT_EQ(lock.state(), State::kUnavailable);
  EXPECT_THAT(lock.problem(), ::testing::HasSubstr("cannot make " + Folder().string()));
}

}  // namespace
