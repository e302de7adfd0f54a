#pragma once
// Key-value settings (ints and strings), written to their file on every change
// so that nothing is lost if the program stops.

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace platform {

class Log;

// The game's settings file in the data folder, which the engine keeps.
inline constexpr const char* kSettingsFileName = "settings.json";

class Settings {
 public:
  // An empty path keeps the settings in memory only. A file that does not
  // read or write leaves a line in the log.
  Settings(std::filesystem::path file, Log& log);

  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);

 private:
  void Load();
  void Flush() const;

  std::filesystem::path file_;
  Log& log_;
  std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace platform
