/*
 * Reads a picture's width and height from its first bytes. The file reader gathers up to 32 bytes
 * and hands them to the byte reader, which tries PNG and then WebP. Each format checks length and
 * signature before it reads the sides, and both pass them through one range check.
 */
#include "platform/picture_size.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

constexpr int kLargestSide = 8192;
constexpr std::size_t kHeaderBytes = 32;  // a WebP's VP8X sides end at byte 30

// Goes through unsigned char so that a byte such as 0x89 does not turn negative, and fill the high
// bits, where char is signed.
std::uint32_t Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }
std::uint32_t BigEndian32(std::string_view b, std::size_t at) {
  return Byte(b, at) << 24 | Byte(b, at + 1) << 16 | Byte(b, at + 2) << 8 | Byte(b, at + 3);
}
std::uint32_t Little16(std::string_view b, std::size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
std::uint32_t Little24(std::string_view b, std::size_t at) { return Little16(b, at) | Byte(b, at + 2) << 16; }

std::optional<PictureSize> Checked(std::uint32_t width, std::uint32_t height) {
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> Png(std::string_view b) {
  if (b.size() < 24 || b.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) || b.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  return Checked(BigEndian32(b, 16), BigEndian32(b, 20));
}

std::optional<PictureSize> Webp(std::string_view b) {
  // Thirty bytes cover the furthest read below, the VP8X height at 27 to 29, so no branch checks
  // the length again.
  if (b.size() < 30 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WEBP") return std::nullopt;
  const std::string_view chunk = b.substr(12, 4);
  if (chunk == "VP8 " && b.substr(23, 3) == "\x9d\x01\x2a") {
    return Checked(Little16(b, 26) & 0x3FFF, Little16(b, 28) & 0x3FFF);
  }
  if (chunk == "VP8L" && Byte(b, 20) == 0x2F) {
    const std::uint32_t bits = Byte(b, 21) | Byte(b, 22) << 8 | Byte(b, 23) << 16 | Byte(b, 24) << 24;
    // Each side takes 14 bits and is stored less one: 800 by 600 is held as 799 and 599.
    return Checked((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
  }
  if (chunk == "VP8X") return Checked(Little24(b, 24) + 1, Little24(b, 27) + 1);
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::string_view bytes) {
  if (auto png = Png(bytes)) return png;
  return Webp(bytes);
}

std::optional<PictureSize> ReadPictureFileSize(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::array<char, kHeaderBytes> header{};
  std::size_t size = 0;
  struct stat info {};
  // Asked of the open descriptor, not the path, so the answer is about the very file that is then
  // read.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    while (size < header.size()) {
      const ssize_t n = ::read(fd, header.data() + size, header.size() - size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      size += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  // Passes only the bytes read, so a short file fails the length checks.
  return ReadPictureSize(std::string_view(header.data(), size));
}

}  // namespace platform
