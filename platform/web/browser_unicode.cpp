// The page's Unicode data: the browser's own (Intl.Segmenter and the script
// properties of its regular expressions), asked through web/unicode.js.

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/sdl/unicode_text.h"

namespace platform::sdl {
namespace {

// The same order as the list in web/unicode.js.
constexpr std::array<CharScript, 15> kScripts{{
    {ScriptKind::Common, "Zyyy"},
    {ScriptKind::Inherited, "Zinh"},
    {ScriptKind::Unknown, "Zzzz"},
    {ScriptKind::Latin, "Latn"},
    {ScriptKind::Thai, "Thai"},
    {ScriptKind::Devanagari, "Deva"},
    {ScriptKind::Han, "Hani"},
    {ScriptKind::Hiragana, "Hira"},
    {ScriptKind::Katakana, "Kana"},
    {ScriptKind::Hangul, "Hang"},
    {ScriptKind::Bopomofo, "Bopo"},
    {ScriptKind::Other, "Cyrl"},
    {ScriptKind::Other, "Grek"},
    {ScriptKind::Other, "Arab"},
    {ScriptKind::Other, "Hebr"},
}};

// web/unicode.js does the work; the heap offsets are written there.
// clang-format off
EM_JS(int, BrowserScriptIndex, (int codePoint), { return BrindletonUnicode.scriptIndex(codePoint); });
EM_JS(int, BrowserSegmentEnds, (const char* text, int granularity, int japanese, std::uint32_t* ends, int room), {
  var offsets = BrindletonUnicode.segmentEnds(UTF8ToString(text), granularity !== 0, japanese !== 0);
  var count = Math.min(offsets.length, room);
  for (var i = 0; i < count; ++i) HEAPU32[(ends >> 2) + i] = offsets[i];
  return count;
});
// clang-format on

std::vector<std::size_t> SegmentEnds(std::string_view text, int granularity, bool japanese) {
  const std::string copy(text);  // the browser reads a terminated string
  std::vector<std::uint32_t> ends(text.size() + 1);
  const int count =
      BrowserSegmentEnds(copy.c_str(), granularity, japanese ? 1 : 0, ends.data(), static_cast<int>(ends.size()));
  std::vector<std::size_t> offsets(ends.begin(), ends.begin() + count);
  if (offsets.empty() || offsets.back() != text.size()) offsets.push_back(text.size());
  return offsets;
}

}  // namespace

CharScript ScriptOf(char32_t codePoint) {
  // Asked per character of every new text: the answers are kept for the Basic Multilingual Plane.
  static std::array<std::int8_t, 0x10000> known = [] {
    std::array<std::int8_t, 0x10000> unknown{};
    unknown.fill(-1);
    return unknown;
  }();
  if (codePoint < known.size()) {
    std::int8_t& index = known[codePoint];
    if (index < 0) index = static_cast<std::int8_t>(BrowserScriptIndex(static_cast<int>(codePoint)));
    return kScripts[static_cast<std::size_t>(index)];
  }
  return kScripts[static_cast<std::size_t>(BrowserScriptIndex(static_cast<int>(codePoint)))];
}

std::vector<std::size_t> UnicodeLineBreaks(std::string_view text, bool japanesePhrases) {
  return SegmentEnds(text, 1, japanesePhrases);
}

std::vector<std::size_t> ClusterBoundaries(std::string_view text) { return SegmentEnds(text, 0, false); }

}  // namespace platform::sdl
