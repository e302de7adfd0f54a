#include "platform/program_log.h"

#include <ctime>
#include <system_error>

namespace platform {
namespace {

void RotateWhenLarge(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size <= ProgramLog::kRotateBytes) return;
  std::filesystem::path older = file;
  older += ".1";
  std::filesystem::rename(file, older, error);
}

}  // namespace

ProgramLog::ProgramLog(const std::filesystem::path& dataDir, std::FILE* console) : console_(console) {
  if (dataDir.empty()) return;
  // On a first run the folder is not there yet; whether it can be used is the engine's check to report.
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  const std::filesystem::path file = dataDir / kFileName;
  RotateWhenLarge(file);
  file_.open(file, std::ios::app);
}

void ProgramLog::Write(const LogLine& line) {
  const std::string text = FormatLogLine(line);
  std::fprintf(console_, "brindleton: %s\n", text.c_str());
  if (!file_.is_open()) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%F %T ", &local);
  file_ << stamp << text << '\n';
  file_.flush();
}

}  // namespace platform
