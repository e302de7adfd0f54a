#pragma once
// A log that keeps every line, for a test to assert what was reported, and the
// window's stand-in when its owner supplies none.

#include <string>
#include <vector>

#include "platform/log.h"

namespace platform {

class RecordingLog : public Log {
 public:
  const std::vector<LogLine>& lines() const { return lines_; }
  // Each line as the program would print it: "warning save: ...".
  std::vector<std::string> Formatted() const;
  void Clear() { lines_.clear(); }

 protected:
  void Write(const LogLine& line) override { lines_.push_back(line); }

 private:
  std::vector<LogLine> lines_;
};

}  // namespace platform
