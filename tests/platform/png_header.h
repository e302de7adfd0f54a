#pragma once
// The start of a PNG as headers are read: signature and header chunk of any
// size, however large, in 29 bytes (nothing after it decodes).

#include <string>

namespace platform::testing {

inline std::string PngHeader(int width, int height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (const int side : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xFF);
  }
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

}  // namespace platform::testing
