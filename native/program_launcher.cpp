/*
 * Starts programs without waiting for them and keeps their process ids, so that the next Launch
 * can collect those that have ended.
 */
#include "native/program_launcher.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace game {

pid_t ProgramLauncher::Launch(const std::vector<std::string>& argv) {
  ReapEnded();
  if (argv.empty()) return -1;
  // Built before fork: the child may only call async-signal-safe functions.
  std::vector<char*> arguments;
  arguments.reserve(argv.size() + 1);
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    execvp(arguments[0], arguments.data());
    // Reached only if execvp fails; _exit skips the exit handlers and stdio buffers inherited from
    // the parent.
    _exit(127);
  }
  if (child > 0) started_.push_back(child);
  return child;
}

void ProgramLauncher::ReapEnded() {
  // waitpid gives 0 while the child still runs, which keeps its entry.
  std::erase_if(started_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

std::vector<std::string> BrowserCommand(const std::string& address) { return {"xdg-open", address}; }

}  // namespace game
