// The real program on the window backend: without a display it stops at once
// with status 1 and names DISPLAY and WAYLAND_DISPLAY (SDL would otherwise run
// it unseen on its offscreen driver); with one, --screenshot without --frames
// writes the last picture as the game ends.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "platform/sdl/display_problem.h"
#include "platform/sdl/picture.h"

namespace {

using platform::sdl::DisplayEnvironment;

// Checks how a missing display is handled, first in the function that words the problem and then
// in the built program. Each table row pairs an environment with the driver that opened, and runs
// as its own parameterized test. The other tests start the program as a child process and judge it
// by its exit status, its stderr and the picture it leaves. They take a folder from a HeadlessGame
// and give the program a "data" folder inside it. RunProgram goes through the shell and waits for
// the end, while the screenshot test forks, because it needs the process id to send a signal.
struct DisplayCase {
  const char* name;
  DisplayEnvironment environment;
  const char* opened;
  const char* problem;  // the message's start, or null for none
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName turns its output
// into the test's suffix, so row names must be unique and hold only characters allowed in a test
// name.
void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.name; }

// The variables alone do not decide: with all three values empty, "kmsdrm" is accepted but
// "offscreen" is a problem. "offscreen" passes once the third value asks for it by name.
const DisplayCase kDisplayCases[] = {
    {"X11Opened", {":0", "", ""}, "x11", nullptr},
    {"WaylandOpened", {"", "wayland-0", ""}, "wayland", nullptr},
    {"AConsoleOpened", {"", "", ""}, "kmsdrm", nullptr},
    {"NoVariablesAndTheOffscreenFallback",
     {"", "", ""},
     "offscreen",
     "no display: neither DISPLAY nor WAYLAND_DISPLAY"},
    {"NoVariablesAndNoDriver", {"", "", ""}, "", "no display: neither DISPLAY nor WAYLAND_DISPLAY"},
    {"AnXDisplayThatDoesNotAnswer", {":99", "", ""}, "offscreen", "cannot open the display (DISPLAY=:99)"},
    {"BothNamedAndNeitherAnswers",
     {":99", "wayland-9", ""},
     "",
     "cannot open the display (DISPLAY=:99, WAYLAND_DISPLAY=wayland-9)"},
    {"OffscreenAskedFor", {"", "", "offscreen"}, "offscreen", nullptr},
    {"DummyAskedFor", {"", "", "dummy"}, "dummy", nullptr},
    {"AskedForADriverThatFailed", {"", "", "x11"}, "", "no display: neither DISPLAY nor WAYLAND_DISPLAY"},
};

class NoDisplayProblemTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplayProblemTest, NamesTheVariablesOnlyWhenNoWindowWouldShow) {
  const DisplayCase& c = GetParam();
  const auto problem = platform::sdl::NoDisplayProblem(c.environment, c.opened);
  if (c.problem == nullptr) {
    // The message is evaluated only on failure, which is when the optional holds a text to
    // dereference.
    EXPECT_FALSE(problem) << *problem;
  } else {
    // Must be an ASSERT: the lines below dereference the optional.
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->starts_with(c.problem)) << *problem;
    EXPECT_NE(problem->find("--headless"), std::string::npos) << *problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoDisplayProblemTest, testing::ValuesIn(kDisplayCases),
                         testing::PrintToStringParamName());

struct ProgramRun {
  int status = -1;
  std::string errors;
};

// The program with `environment` before it on a shell line, its stderr kept.
ProgramRun RunProgram(const std::string& environment, const std::string& arguments,
                      const std::filesystem::path& folder) {
  const std::filesystem::path errors = folder / "errors.txt";
  // The environment text comes first so that an "env -u ..." prefix runs the program as its
  // command. Each run overwrites errors.txt, so the text read back belongs to this run alone.
  const std::string command = environment + " " + BRINDLETON_PROGRAM + " --data-dir '" + (folder / "data").string() +
                              "' " + arguments + " >/dev/null 2>'" + errors.string() + "'";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not an exit code, so it has to be unpacked; an end by
  // signal becomes -1, which no expected status matches.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::ReadTextFile(errors).value_or("")};
}

TEST(DisplayProgramTest, WithoutADisplayTheWindowedGameStopsWithStatusOneNamingTheVariables) {
  platform::headless::HeadlessGame scratch;
  const struct {
    const char* environment;
    const char* message;
  } cases[] = {
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
       "brindleton: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; start the game in a desktop session, or "
       "use --headless to run without a window\n"},
      {"env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:none-such",
       "brindleton: cannot open the display (DISPLAY=:none-such); start the game in a desktop session, or use "
       "--headless to run without a window\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment);
    // The frame limit ends the run even if a window does open, so a failure shows as a wrong
    // status and not as a hang.
    const ProgramRun run = RunProgram(c.environment, "--frames 5", scratch.dataDir());
    EXPECT_EQ(run.status, 1);
    // Only the end is compared, which leaves room for other lines on stderr before the message.
    EXPECT_TRUE(run.errors.ends_with(c.message)) << run.errors;
  }
  // The headless backend needs no display.
  EXPECT_EQ(
      RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--headless --frames 5", scratch.dataDir())
          .status,
      0);
}

TEST(DisplayProgramTest, AScreenshotWithoutFramesIsTheLastPictureWhenTheGameEnds) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path folder = scratch.dataDir();
  const std::filesystem::path shot = folder / "shot.png";
  // The final 0 keeps a driver that is already set. Naming offscreen explicitly makes it a
  // requested driver, which is not reported as a missing display.
  if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // Set before the fork so that the child inherits it; the picture's size is checked against it at
  // the end.
  setenv("BRINDLETON_WINDOW", "360x640", 1);
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    execl(BRINDLETON_PROGRAM, BRINDLETON_PROGRAM, "--play", "stage:3:2", "--screenshot", shot.c_str(), "--data-dir",
          (folder / "data").c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit keeps the forked copy from running on into the remaining
    // tests or the parent's exit handlers.
    _exit(127);
  }
  ASSERT_GT(child, 0);
  // The child has its own copy of the environment by now; removing it here keeps the size from
  // reaching later tests in this process.
  unsetenv("BRINDLETON_WINDOW");
  // The store writes the progress in the first frame: by then the window is open and SIGTERM closes it.
  int status = 0;
  const auto start = std::chrono::steady_clock::now();
  // Waits for the file, an early end of the child, or one minute, whichever comes first; waitpid
  // with WNOHANG returns 0 while the child still runs.
  while (!std::filesystem::exists(folder / "data" / "basicData.xml") && waitpid(child, &status, WNOHANG) == 0 &&
         std::chrono::steady_clock::now() - start < std::chrono::minutes(1)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(child, SIGTERM);
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // SIGTERM's default action would kill the process before it could write the picture, so a normal
  // exit shows that the program handled the signal.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const auto picture = platform::sdl::LoadPicture(shot);
  ASSERT_TRUE(picture) << "no screenshot";
  EXPECT_EQ(picture->width, 360);
  EXPECT_EQ(picture->height, 640);
}

}  // namespace
