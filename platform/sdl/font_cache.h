#pragma once
// Fonts found through fontconfig, each looked up when a text first needs its
// face (a CJK face only for CJK text), opened once per face, weight and pixel
// size and kept until the cache goes. The cache holds its own reference on
// SDL_ttf (whose init is counted), so it works before and after the caller's.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/log.h"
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
using FontFinder = std::function<std::optional<FontFile>(FontFace, bool bold)>;

class FontCache {
 public:
  // A face a text needs and `find` does not find is reported to `log` once.
  explicit FontCache(Log* log = nullptr, FontFinder find = FindFontFile);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  bool Usable() { return ttfReady_ && File(FontFace::Latin, false).has_value(); }
  bool LookedUp(FontFace face) const { return regular_[static_cast<std::size_t>(face)].has_value(); }
  // Whether the face has a glyph for the character (false when not installed).
  bool Provides(FontFace face, char32_t codePoint);
  // Null when the face is not installed or the file does not open.
  TTF_Font* Get(FontFace face, bool bold, int pixelSize);

 private:
  struct Closer {
    void operator()(TTF_Font* font) const;
  };
  const std::optional<FontFile>& File(FontFace face, bool bold);
  void ReportMissing(FontFace face);

  bool ttfReady_ = false;  // first in, last out: the fonts close before SDL_ttf quits
  Log* log_;
  FontFinder find_;
  // Looked up on first use; an empty inner optional when not installed.
  std::array<std::optional<std::optional<FontFile>>, kFontFaceCount> regular_;
  std::array<std::optional<std::optional<FontFile>>, kFontFaceCount> bold_;
  std::array<bool, kFontFaceCount> missingReported_{};
  std::map<std::tuple<FontFace, bool, int>, std::unique_ptr<TTF_Font, Closer>> open_;
};

}  // namespace platform::sdl
