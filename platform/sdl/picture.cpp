/*
 * Moves pictures between encoded bytes, files and a Picture's tightly packed RGBA rows through SDL
 * surfaces. LoadPicture reads a whole file and hands it to DecodePicture, which refuses unsuitable
 * sizes, decodes, converts to one pixel format and copies the rows out. SavePng goes the other
 * way, lending the picture's own pixels to a surface. Failure comes back as an empty optional or
 * false, without a reason.
 */
#include "platform/sdl/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/picture_size.h"

namespace platform::sdl {

std::uint32_t Picture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const std::size_t at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  // The bytes are joined by shifts, so the result is the same on either byte order: 11 22 33 44
  // gives 0x11223344.
  return (std::uint32_t{rgba[at]} << 24) | (std::uint32_t{rgba[at + 1]} << 16) | (std::uint32_t{rgba[at + 2]} << 8) |
         std::uint32_t{rgba[at + 3]};
}

std::optional<Picture> DecodePicture(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  // The decoder makes room for the whole picture first: a header that names a huge one is not trusted.
  if (!ReadPictureSize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    return std::nullopt;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  // The 1 makes SDL_image close the stream, on failure too, so it must not be closed again here.
  SDL_Surface* decoded = IMG_Load_RW(stream, 1);
  if (decoded == nullptr) return std::nullopt;
  std::optional<Picture> result;
  // The size is checked again on the decoded surface, since the copy below relies on its
  // dimensions, not on the header's.
  if (decoded->w > 0 && decoded->h > 0 && decoded->w <= kMaxPictureSide && decoded->h <= kMaxPictureSide) {
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0)) {
      Picture picture;
      picture.width = converted->w;
      picture.height = converted->h;
      // A surface's pitch may be wider than its pixels, so rows are copied singly and any padding
      // is left behind.
      const std::size_t rowBytes = static_cast<std::size_t>(converted->w) * 4;
      picture.rgba.resize(rowBytes * static_cast<std::size_t>(converted->h));
      SDL_LockSurface(converted);
      for (int row = 0; row < converted->h; ++row) {
        std::memcpy(
            picture.rgba.data() + rowBytes * static_cast<std::size_t>(row),
            static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::ptrdiff_t>(converted->pitch) * row,
            rowBytes);
      }
      SDL_UnlockSurface(converted);
      SDL_FreeSurface(converted);
      result = std::move(picture);
    }
  }
  SDL_FreeSurface(decoded);
  return result;
}

std::optional<Picture> LoadPicture(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return DecodePicture(bytes);
}

bool SavePng(const Picture& picture, const std::filesystem::path& path) {
  // The surface below reads height rows of width * 4 bytes straight from the vector, so a 10 x 10
  // picture must hold exactly 400 bytes.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
    return false;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height,
                                         32, picture.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (surface == nullptr) return false;
  const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace platform::sdl
