/*
 * Turns the kept lines into text in the order they were written, leaving the record unchanged.
 */
#include "platform/recording_log.h"

namespace platform {

std::vector<std::string> RecordingLog::Formatted() const {
  std::vector<std::string> formatted;
  formatted.reserve(lines_.size());
  for (const LogLine& line : lines_) formatted.push_back(FormatLogLine(line));
  return formatted;
}

}  // namespace platform
