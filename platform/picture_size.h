#pragma once
// The size of a PNG or WebP picture read from its header, for game code that
// must tell a picture from other bytes and lay it out at its native size
// without decoding it (the window decodes it when it draws; a file that then
// fails to decode draws nothing).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

struct PictureSize {
  int width = 0;
  int height = 0;

  std::int64_t pixels() const { return std::int64_t{width} * height; }
};

// Downloaded pictures: the most pixels of one, and of all of them together
// (4 bytes each once decoded), checked on the header before any decoding.
inline constexpr std::int64_t kMostPicturePixels = std::int64_t{2048} * 2048;
inline constexpr std::int64_t kMostPicturePixelsInAll = 3 * kMostPicturePixels;

// Nothing unless the bytes start as a PNG (signature and IHDR) or a WebP
// (RIFF/WEBP with a VP8, VP8L or VP8X chunk) with both sides 1 ... 8192.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes);
// The same from a file's first bytes alone, opened without following a link
// or blocking; nothing for anything but a regular file.
std::optional<PictureSize> ReadPictureFileSize(const std::filesystem::path& path);

}  // namespace platform
