#pragma once
// The size of a PNG or WebP picture read from its header, for game code that
// must tell a picture from other bytes and lay it out at its native size
// without decoding it (the window decodes it when it draws; a file that then
// fails to decode draws nothing).

#include <optional>
#include <string_view>

namespace platform {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// Nothing unless the bytes start as a PNG (signature and IHDR) or a WebP
// (RIFF/WEBP with a VP8, VP8L or VP8X chunk) with both sides 1 ... 8192.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes);

}  // namespace platform
