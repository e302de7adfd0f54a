#pragma once
// The program's log: every line goes to stderr and to "brindleton.log" in the
// data folder. A file grown past kRotateBytes is moved to "brindleton.log.1"
// (replacing the one before) when the program starts, so the log stays small.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/log.h"

namespace platform {

class ProgramLog : public Log {
 public:
  static constexpr const char* kFileName = "brindleton.log";
  static constexpr std::uintmax_t kRotateBytes = 1u << 20;

  // Without a usable data folder the lines go to the console only.
  explicit ProgramLog(const std::filesystem::path& dataDir, std::FILE* console = stderr);

  bool writesFile() const { return file_.is_open(); }

 protected:
  void Write(const LogLine& line) override;

 private:
  std::FILE* console_;
  std::ofstream file_;
};

}  // namespace platform
