/*
 * Keeps settings in a map that is read from a JSON file once, at construction, and written back
 * whole after each change. The getters read only the map, so they never touch the disk.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {
constexpr const char* kLogArea = "settings";
}  // namespace

Settings::Settings(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) { Load(); }

void Settings::Load() {
  if (file_.empty()) return;
  const FileRead file = ReadFileChecked(file_, file_caps::kSmall);
  // No file yet is no damage: the map stays empty, without a warning.
  if (file.state == FileState::kAbsent) return;
  // A damaged settings file must not stop the game, nor be overwritten: it is moved aside.
  const nlohmann::json document = nlohmann::json::parse(file.text, nullptr, false);
  // With exceptions off, text that does not parse gives a discarded value, which is no object
  // either, so it takes the same path as a valid file holding, say, a list.
  if (!document.is_object()) {
    const std::optional<std::filesystem::path> kept = SetAsideDamaged(file_, log_, kLogArea);
    log_.Warning(kLogArea,
                 DescribeFailedRead(file_, file) + "; its settings are back to their defaults" + DescribeKept(kept));
    return;
  }
  for (const auto& [key, value] : document.items()) {
    if (value.is_number_integer()) {
      const auto number = value.get<long long>();
      // A number such as 3000000000 does not fit an int and is left out, so GetInt gives its
      // fallback. Values of other kinds are left out too, and the next Flush writes the file
      // without them.
      if (number >= INT32_MIN && number <= INT32_MAX) values_[key] = static_cast<int>(number);
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    }
  }
}

void Settings::Flush() const {
  if (file_.empty()) return;
  // Starts as an object, so that an empty map is written as {} and Load accepts it.
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value)) {
      document[key] = *number;
    } else {
      document[key] = std::get<std::string>(value);
    }
  }
  // Settings may hold a password: a new file is the player's alone.
  WriteFileOrWarn(file_, document.dump(2) + "\n", log_, kLogArea, FileMode::kPrivate);
}

bool Settings::HasKey(const std::string& key) const { return values_.contains(key); }

int Settings::GetInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* number = std::get_if<int>(&it->second);
  // A key that holds a string counts as missing here, though HasKey reports it.
  return number != nullptr ? *number : fallback;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* text = std::get_if<std::string>(&it->second);
  return text != nullptr ? *text : fallback;
}

void Settings::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Flush();
}

void Settings::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  Flush();
}

void Settings::DeleteKey(const std::string& key) {
  // Deleting an unknown key changes nothing, so the file is not rewritten.
  if (values_.erase(key) > 0) Flush();
}

}  // namespace platform
