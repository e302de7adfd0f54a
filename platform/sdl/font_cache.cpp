/*
 * Turns a face, weight and pixel size into an open SDL_ttf font. Get answers from the map of
 * opened fonts; on a miss it goes through File, which asks the finder and remembers the answer,
 * and then opens the file. Failures are remembered too, so the same key is neither looked up nor
 * opened twice.
 */
#include "platform/sdl/font_cache.h"

#include <SDL_ttf.h>

namespace platform::sdl {

void FontCache::Closer::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

FontCache::FontCache(Log* log, FontFinder find) : ttfReady_(TTF_Init() == 0), log_(log), find_(std::move(find)) {}

FontCache::~FontCache() {
  // Cleared by hand because members are destroyed only after this body, when TTF_Quit has already
  // run.
  open_.clear();
  if (ttfReady_) TTF_Quit();
}

const std::optional<FontFile>& FontCache::File(FontFace face, bool bold) {
  const auto slot = static_cast<std::size_t>(face);
  if (!regular_[slot]) regular_[slot].emplace(find_(face, false));
  const std::optional<FontFile>& regular = *regular_[slot];
  if (!bold || !regular) return regular;
  if (!bold_[slot]) {
    std::optional<FontFile> file = find_(face, true);
    // A regular file given for a bold request is dropped, so File falls back to the regular entry
    // and Get thickens that with a style.
    if (file && !file->bold) file.reset();
    bold_[slot].emplace(std::move(file));
  }
  return *bold_[slot] ? *bold_[slot] : regular;
}

void FontCache::ReportMissing(FontFace face) {
  bool& reported = missingReported_[static_cast<std::size_t>(face)];
  if (reported || log_ == nullptr) return;
  reported = true;
  log_->Warning("text", std::string(FontFamilyName(face)) +
                            " is not installed: its characters are drawn with another font or as boxes");
}

bool FontCache::Provides(FontFace face, char32_t codePoint) {
  constexpr int kProbeSize = 16;  // coverage does not depend on the size
  TTF_Font* font = Get(face, false, kProbeSize);
  return font != nullptr && TTF_GlyphIsProvided32(font, codePoint) != 0;
}

TTF_Font* FontCache::Get(FontFace face, bool bold, int pixelSize) {
  const auto key = std::make_tuple(face, bold, pixelSize);
  if (auto found = open_.find(key); found != open_.end()) return found->second.get();
  const std::optional<FontFile>& file = File(face, bold);
  if (!file) ReportMissing(face);
  TTF_Font* font = nullptr;
  if (ttfReady_ && file && pixelSize > 0) {
    // At 72 dpi a point is a pixel.
    font = TTF_OpenFontIndex(file->path.c_str(), pixelSize, file->faceIndex);
    if (font != nullptr && bold && !file->bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  // A null is stored as well; unique_ptr does not call Closer for it.
  open_.emplace(key, std::unique_ptr<TTF_Font, Closer>(font));
  return font;
}

}  // namespace platform::sdl
