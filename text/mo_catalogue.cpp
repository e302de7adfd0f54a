/*
 * Parses the bytes of a .mo file into a map from original to translation. ReadMoCatalogue checks
 * the size, magic number and revision, then walks two parallel tables in which entry i of one is
 * the original and entry i of the other its translation. Bytes does the reading in the file's byte
 * order, and one string out of bounds rejects the whole file.
 */
#include "text/mo_catalogue.h"

#include <cstdint>

namespace game {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr std::size_t kHeaderSize = 28;  // magic, revision, count, two table offsets, hash size and offset
constexpr std::size_t kEntrySize = 8;    // length, offset

class Bytes {
 public:
  Bytes(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  // Takes the most significant byte first: in a little-endian file that is the one at at + 3, so
  // DE 12 04 95 gives 0x950412de. It checks no bounds; the caller must know that four bytes are
  // there.
  std::uint32_t Word(std::size_t at) const {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at + (swapped_ ? i : 3 - i)]));
      value = (value << 8) | byte;
    }
    return value;
  }

  // The string a table entry points at; nothing when it lies outside the file.
  std::optional<std::string_view> String(std::size_t table, std::uint32_t index) const {
    const std::size_t entry = table + std::size_t{index} * kEntrySize;
    if (entry + kEntrySize > bytes_.size()) return std::nullopt;
    // In a file of 100 bytes, offset 90 allows a length of at most 9, as one byte must remain for
    // the NUL. Testing the offset first keeps the subtraction below from wrapping around.
    const std::size_t length = Word(entry);
    const std::size_t offset = Word(entry + 4);
    // The string is followed by its NUL, which the length leaves out.
    if (offset > bytes_.size() || length >= bytes_.size() - offset) return std::nullopt;
    return bytes_.substr(offset, length);
  }

 private:
  std::string_view bytes_;
  bool swapped_;
};

}  // namespace

std::optional<MoTranslations> ReadMoCatalogue(std::string_view bytes, std::string& problem) {
  if (bytes.size() < kHeaderSize) {
    problem = "too short for a catalogue";
    return std::nullopt;
  }
  // Read as little-endian before the order is known; a big-endian file then shows the swapped
  // number.
  const std::uint32_t magic = Bytes(bytes, false).Word(0);
  if (magic != kMagic && magic != kSwappedMagic) {
    problem = "not a compiled catalogue (no .mo magic number)";
    return std::nullopt;
  }
  const Bytes file(bytes, magic == kSwappedMagic);
  if (const std::uint32_t major = file.Word(4) >> 16; major > 1) {
    problem = "catalogue revision " + std::to_string(major) + " is unknown";
    return std::nullopt;
  }
  const std::uint32_t count = file.Word(8);
  const std::size_t originals = file.Word(12);
  const std::size_t translations = file.Word(16);
  MoTranslations read;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::optional<std::string_view> original = file.String(originals, i);
    const std::optional<std::string_view> translation = file.String(translations, i);
    if (!original || !translation) {
      problem = "string " + std::to_string(i) + " of " + std::to_string(count) + " lies outside the file";
      return std::nullopt;
    }
    // Copies both strings, so the result outlives bytes; of two equal originals the first stays.
    read.emplace(*original, *translation);
  }
  return read;
}

}  // namespace game
