/*
 * Makes, checks and stores one random identifier per device. The constructor looks in the file
 * first and then under the old settings key. Get makes a new identifier only when neither gave a
 * well-formed one, and from then on returns the same uuid_. Keep is the one place that writes the
 * file.
 */
#include "native/device_uuid.h"

#include <cctype>

#include "platform/files.h"
#include "platform/text.h"

namespace game {

std::string FormatUuidV4(std::array<std::uint8_t, 16> bytes) {
  // Only the high bits change: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes 0xBF, so
  // the digit there is 8, 9, a or b.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A dash before bytes 4, 6, 8 and 10 lands at text positions 8, 13, 18 and 23, where IsUuid
    // looks for it.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

std::string MakeUuidV4(platform::RandomSource& random) {
  std::array<std::uint8_t, 16> bytes{};
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random.Range(0, 256));
  return FormatUuidV4(bytes);
}

bool IsUuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : std::isxdigit(static_cast<unsigned char>(text[i])) == 0) return false;
  }
  return true;
}

namespace {
constexpr const char* kLogArea = "native";
}  // namespace

DeviceIdentifier::DeviceIdentifier(std::filesystem::path file, platform::Settings& settings, const char* oldKey,
                                   platform::Log& log)
    : file_(std::move(file)), log_(log) {
  if (!file_.empty()) {
    const std::string kept = platform::ReadFileIfPresent(file_, log_, kLogArea, 64).value_or("");
    // Keep ends the text with a newline, which has to go before the exact length check in IsUuid.
    const std::string_view text = platform::Trim(kept);
    if (IsUuid(text)) uuid_ = std::string(text);
  }
  if (!settings.HasKey(oldKey)) return;
  const std::string old = settings.GetString(oldKey);
  // The file's own wins; without one the old identifier is the device's still.
  if (uuid_.empty() && IsUuid(old)) {
    uuid_ = old;
    // Nothing is lost: the key stays until the file holds it.
    if (!Keep(old)) return;
  }
  settings.DeleteKey(oldKey);
  log_.Info(kLogArea, std::string("the device identifier moved out of the settings (") + oldKey + ")" +
                          (file_.empty() ? "" : " to " + file_.string()));
}

const std::string& DeviceIdentifier::Get(platform::RandomSource& random) {
  if (uuid_.empty()) {
    const std::string made = MakeUuidV4(random);
    // uuid_ is set whatever Keep returns, so later calls give the same identifier even after a
    // failed write.
    Keep(made);
    uuid_ = made;
  }
  return uuid_;
}

bool DeviceIdentifier::Keep(const std::string& uuid) {
  if (file_.empty()) return true;
  return platform::WriteFileOrWarn(file_, uuid + "\n", log_, kLogArea, platform::FileMode::kPrivate);
}

}  // namespace game
