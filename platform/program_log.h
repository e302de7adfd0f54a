#pragma once
// The program's log: every line goes to stderr and to "brindleton.log" in the
// log folder. A file grown past kRotateBytes is moved to "brindleton.log.1"
// (replacing the one before) when the program starts, so the log stays small.
// The file is the game's own: a link, FIFO or device in its place is neither
// followed nor waited on; that run's lines go to stderr only, and it says so.

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "platform/log.h"

namespace platform {

class ProgramLog : public Log {
 public:
  static constexpr const char* kFileName = "brindleton.log";
  static constexpr std::uintmax_t kRotateBytes = 1u << 20;

  // Without a usable folder the lines go to the console only.
  explicit ProgramLog(const std::filesystem::path& folder, std::FILE* console = stderr);
  ~ProgramLog() override;
  ProgramLog(const ProgramLog&) = delete;
  ProgramLog& operator=(const ProgramLog&) = delete;

  bool writesFile() const { return fd_ >= 0; }

 protected:
  void Write(const LogLine& line) override;

 private:
  std::FILE* console_;
  int fd_ = -1;
};

}  // namespace platform
