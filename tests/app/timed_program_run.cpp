/*
 * Forks, runs the program in the child and polls it from the parent until it ends or the deadline
 * passes. The argument list and the error file are prepared before the fork; the child then
 * redirects its output, changes its environment and switches user, in that order, before exec. The
 * parent reads the error file only after the child has been reaped, so a killed run's errors are
 * returned too.
 */
#include "tests/app/timed_program_run.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/files.h"

namespace game::testing {

TimedRun RunProgramWithDeadline(const std::vector<std::string>& arguments, double seconds,
                                const std::filesystem::path& scratch, std::optional<RunAs> as,
                                const std::vector<std::string>& environment) {
  const std::filesystem::path errors = scratch / "stderr.txt";
  std::vector<std::string> words{BRINDLETON_PROGRAM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // These pointers lead into `words`, which must stay unchanged until exec.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Opened before the user switch, so the new user needs no right to the file. Exec closes this
  // descriptor, but the copy made by dup2 stays open as stderr.
  const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(errorFile, STDERR_FILENO);
    for (const std::string& change : environment) {
      const std::size_t equals = change.find('=');
      if (equals == std::string::npos) {
        ::unsetenv(change.c_str());
      } else {
        ::setenv(change.substr(0, equals).c_str(), change.c_str() + equals + 1, 1);
      }
    }
    // The user goes last: once root is given up, the groups can no longer be changed.
    if (as && (::setgroups(0, nullptr) != 0 || ::setgid(as->group) != 0 || ::setuid(as->user) != 0)) _exit(126);
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  ::close(errorFile);
  TimedRun run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      // SIGKILL: the program turns SIGTERM into an orderly end, which a hung frame never reaches.
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      run.hung = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A run that was killed or ended by a signal keeps -1.
  if (!run.hung && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.errors = platform::ReadTextFile(errors).value_or("");
  return run;
}

}  // namespace game::testing
