#pragma once
// The levelled log. Code that hits a failure it recovers from (a file that does
// not read, a refused message, a write that failed) leaves one line here, so
// nothing falls back in silence. The engine's owner supplies the log as one of
// its services: the program writes to stderr and a log file (ProgramLog), a
// test records the lines (RecordingLog).
//
//   engine().log().Warning("save", "basicData.xml does not read; starting fresh");

#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string area;  // a short word for the part that speaks: "save", "settings", "native"
  std::string message;
  bool operator==(const LogLine&) const = default;
};

const char* LogLevelName(LogLevel level);
// "warning save: basicData.xml does not read"
std::string FormatLogLine(const LogLine& line);

class Log {
 public:
  virtual ~Log() = default;
  void Debug(std::string_view area, std::string_view message) { Add(LogLevel::Debug, area, message); }
  void Info(std::string_view area, std::string_view message) { Add(LogLevel::Info, area, message); }
  void Warning(std::string_view area, std::string_view message) { Add(LogLevel::Warning, area, message); }
  void Error(std::string_view area, std::string_view message) { Add(LogLevel::Error, area, message); }

 protected:
  // The sink: where a line goes.
  virtual void Write(const LogLine& line) = 0;

 private:
  void Add(LogLevel level, std::string_view area, std::string_view message) {
    Write(LogLine{level, std::string(area), std::string(message)});
  }
};

}  // namespace platform
