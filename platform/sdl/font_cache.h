#pragma once
// Fonts found through fontconfig, each opened once per face, weight and pixel
// size and kept until the cache goes. The cache holds its own reference on
// SDL_ttf (whose init is counted), so it works before and after the caller's.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/sdl/font_face.h"

using TTF_Font = struct _TTF_Font;

namespace platform::sdl {

struct FontFile {
  std::string path;
  int faceIndex = 0;  // inside a .ttc collection
  bool bold = false;  // a real bold face, not the regular one
};

// The installed file for a face, or nothing when fontconfig finds only a
// different family (it always answers with some font).
std::optional<FontFile> FindFontFile(FontFace face, bool bold);

class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  bool Usable() const { return ttfReady_ && Installed(FontFace::Latin); }
  bool Installed(FontFace face) const;
  // Whether the face has a glyph for the character (false when not installed).
  bool Provides(FontFace face, char32_t codePoint);
  // Null when the face is not installed or the file does not open.
  TTF_Font* Get(FontFace face, bool bold, int pixelSize);

 private:
  struct Closer {
    void operator()(TTF_Font* font) const;
  };
  const std::optional<FontFile>& File(FontFace face, bool bold);

  bool ttfReady_ = false;  // first in, last out: the fonts close before SDL_ttf quits
  std::array<std::optional<FontFile>, kFontFaceCount> regular_;
  std::array<std::optional<std::optional<FontFile>>, kFontFaceCount> bold_;  // looked up on first use
  std::map<std::tuple<FontFace, bool, int>, std::unique_ptr<TTF_Font, Closer>> open_;
};

}  // namespace platform::sdl
