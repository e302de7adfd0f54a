/*
 * Launches real child processes and judges ProgramLauncher by their exit codes and by the files
 * they leave behind.
 */
#include "native/program_launcher.h"

#include <sys/wait.h>

#include "tests/native/desktop_fixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// Reaps the child and gives its exit code, or -1 when it did not exit normally, for instance when
// a signal ended it.
int WaitForExit(pid_t child) {
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramLauncherTest, ArgumentsReachTheProgramUntouchedByAShell) {
  TemporaryFolder folder;
  // A shell would split this at the semicolon and the bar and run the inner commands. One file
  // bearing the whole text shows that none did.
  const std::string name = "a;touch injected $(touch substituted) `touch quoted` | x";
  ProgramLauncher launcher;
  const pid_t child = launcher.Launch({"touch", (folder.path() / name).string()});
  ASSERT_GT(child, 0);
  EXPECT_EQ(WaitForExit(child), 0);
  std::vector<std::string> made;
  for (const auto& entry : fs::directory_iterator(folder.path())) made.push_back(entry.path().filename().string());
  EXPECT_EQ(made, (std::vector<std::string>{name}));
}

TEST(ProgramLauncherTest, AMissingProgramEndsItsChildQuietly) {
  ProgramLauncher launcher;
  const pid_t child = launcher.Launch({"brindleton-no-such-program"});
  ASSERT_GT(child, 0);
  // 127 is the code shells use for a command not found.
  EXPECT_EQ(WaitForExit(child), 127);
  EXPECT_EQ(launcher.Launch({}), -1);
}

TEST(ProgramLauncherTest, TheBrowserIsXdgOpenWithTheAddressAlone) {
  EXPECT_EQ(BrowserCommand("https://example.org/?a=1&b=2"),
            (std::vector<std::string>{"xdg-open", "https://example.org/?a=1&b=2"}));
}

}  // namespace
}  // namespace game::testing
