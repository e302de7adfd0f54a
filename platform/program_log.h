#pragma once
// The program's log: every line goes to stderr and to "brindleton.log" in the
// log folder. A file grown past kRotateBytes is moved to "brindleton.log.1"
// (replacing the one before), at start and as the run goes, so the log stays
// small however long the game runs. A line that repeats the last one of its
// area is counted, not written: a flood of one refusal (a hostile broker's
// messages) leaves one line and "... (repeated N times)" when it ends.
// The file is the game's own: a link, FIFO or device in its place is neither
// followed nor waited on; that run's lines go to stderr only, and it says so.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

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
  struct LastLine {
    LogLine line;
    long repeats = 0;
  };
  // The line, to the console and the file.
  void Put(const LogLine& line);
  void SayRepeats(LastLine& last);
  void Append(const std::string& entry);

  std::FILE* console_;
  std::filesystem::path file_;
  int fd_ = -1;
  std::uintmax_t size_ = 0;
  std::map<std::string, LastLine, std::less<>> lastByArea_;
};

}  // namespace platform
