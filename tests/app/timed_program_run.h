#pragma once
// The real program run with a deadline: a run that hangs is killed and
// reported as such, so the test fails instead of waiting for ctest.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {

struct TimedRun {
  bool hung = false;
  int status = -1;     // the exit status, when it ended by itself
  std::string errors;  // what it wrote on stderr
};

struct RunAs {
  uid_t user;
  gid_t group;
};

// `arguments` after the program's name; a run as another user needs root.
// `environment` changes the program's: "NAME=VALUE" sets, "NAME" unsets.
TimedRun RunProgramWithDeadline(const std::vector<std::string>& arguments, double seconds,
                                const std::filesystem::path& scratch, std::optional<RunAs> as = std::nullopt,
                                const std::vector<std::string>& environment = {});

}  // namespace game::testing
