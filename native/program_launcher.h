#pragma once
// Starts desktop programs (the browser opener) straight from an argument
// vector with fork and execvp: no shell ever reads the arguments, so an
// address cannot become a command.

#include <sys/types.h>

#include <string>
#include <vector>

namespace game {

class ProgramLauncher {
 public:
  // Starts argv[0], looked up on PATH, with argv as its arguments, and does
  // not wait for it. Returns its process id, or -1 when it could not start.
  pid_t Launch(const std::vector<std::string>& argv);

 private:
  // Collects the programs started earlier that have ended, so none lingers.
  void ReapEnded();
  std::vector<pid_t> started_;
};

// The desktop's opener of web addresses: xdg-open with the address as its one argument.
std::vector<std::string> BrowserCommand(const std::string& address);

}  // namespace game
