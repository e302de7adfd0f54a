/*
 * Turns log lines into text: level, area, colon, message.
 */
#include "platform/log.h"

namespace platform {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // A number cast to LogLevel outside the four names ends up here.
  return "?";
}

std::string FormatLogLine(const LogLine& line) {
  return std::string(LogLevelName(line.level)) + " " + line.area + ": " + line.message;
}

}  // namespace platform
