#pragma once
// RGBA pictures: decoding PNG and WebP (downloaded pictures, screenshots under
// test) and writing PNG. Decoding never trusts the bytes: a broken or huge
// file gives nothing, not a crash.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform::sdl {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel, straight alpha

  std::uint32_t PixelAt(int x, int y) const;  // 0xRRGGBBAA
};

// Pictures larger than this on either side are refused.
inline constexpr int kMaxPictureSide = 8192;

std::optional<Picture> DecodePicture(std::span<const std::uint8_t> bytes);
std::optional<Picture> LoadPicture(const std::filesystem::path& path);
bool SavePng(const Picture& picture, const std::filesystem::path& path);

}  // namespace platform::sdl
