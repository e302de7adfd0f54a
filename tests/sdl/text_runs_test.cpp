/*
 * Checks how SplitIntoRuns cuts a line into stretches that share a font face and a script. The
 * table of cases uses FakeProvides as the glyph lookup, so its results don't depend on installed
 * fonts; Pieces turns the byte offsets of the runs into text that can be compared and printed. The
 * last test passes the lookup of a real FontCache instead and goes through the language samples
 * line by line, decoding each run to ask whether its font has every character. Between them, a
 * small test covers the removal of control characters.
 */
#include "platform/sdl/text_runs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/sdl/font_cache.h"
#include "tests/sdl/language_samples.h"

namespace {

using platform::sdl::CjkVariant;
using platform::sdl::FontFace;
using platform::sdl::SplitIntoRuns;
using platform::sdl::TextRun;

// Glyph coverage shaped like the Noto files: the Thai and Devanagari fonts have
// spaces but neither Latin letters nor "?", the Thai one not even digits.
bool FakeProvides(FontFace face, char32_t c) {
  const bool ascii = c >= 0x20 && c < 0x7F;
  switch (face) {
    // U+0301 is outside these ranges, so the combining mark case shows that a mark stays in its
    // base letter's run even when the face doesn't report it.
    case FontFace::Latin: return ascii || (c >= 0xA0 && c < 0x250) || (c >= 0x400 && c < 0x500);
    case FontFace::Thai: return c == ' ' || (c >= 0x0E00 && c < 0x0E80);
    case FontFace::Devanagari: return c == ' ' || (c >= '0' && c <= '9') || (c >= 0x0900 && c < 0x0980);
    // The CJK faces all give the same answer, so coverage can't tell them apart; the expected face
    // has to come from the script and the chosen variant.
    default: return ascii || (c >= 0x3000 && c < 0xA000) || (c >= 0xAC00 && c < 0xD7B0) || (c >= 0xFF00 && c < 0xFFF0);
  }
}

// Well-formed UTF-8 only: the sample texts.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Masks off the length bits of the lead byte, keeping 5, 4 or 3 bits for lengths 2, 3 and 4.
    // For "ก", bytes E0 B8 81, the lead leaves 0, the next byte makes 0x38 and the last makes
    // 0xE01.
    char32_t value = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(value);
    i += static_cast<std::size_t>(length);
  }
  return points;
}

// Returns views into the given text, which must outlive them. There is always at least one line:
// empty text gives one empty line, and a trailing newline gives an empty last one.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// Holds its own copy of the run's text, so a failed comparison can show the characters instead of
// byte offsets.
struct Piece {
  std::string text;
  FontFace face;
  std::string script;
  bool operator==(const Piece&) const = default;
};

void PrintTo(const Piece& piece, std::ostream* out) {
  *out << "{\"" << piece.text << "\", face " << static_cast<int>(piece.face) << ", " << piece.script << "}";
}

std::vector<Piece> Pieces(const std::string& text, CjkVariant cjk) {
  std::vector<Piece> pieces;
  // Run offsets count bytes, not characters, and the end is exclusive, so they can cut the UTF-8
  // string directly.
  for (const TextRun& run : SplitIntoRuns(text, cjk, FakeProvides)) {
    pieces.push_back({text.substr(run.begin, run.end - run.begin), run.face, run.script});
  }
  return pieces;
}

struct RunCase {
  const char* name;
  std::string text;
  CjkVariant cjk;
  std::vector<Piece> expected;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class SplitIntoRunsTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(SplitIntoRunsTest, GivesEachCharacterAFontThatHasIt) {
  EXPECT_EQ(Pieces(GetParam().text, GetParam().cjk), GetParam().expected);
}

// A space stays with the run before it: the Thai face has a space but no digits, so "1 " becomes a
// Latin run between two Thai ones. The Devanagari face has digits and keeps its "6", but gives up
// the "?". A digit that opens a Korean or Japanese line goes to Latin, while the 4 inside the
// Chinese line stays in the CJK run, whose face has it. Kana share the "Hani" run with Han
// characters.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitIntoRunsTest,
    ::testing::Values(
        RunCase{"ThaiAroundADigit",
                "จับคู่ 1 ด้าน",
                CjkVariant::Korean,
                {{"จับคู่ ", FontFace::Thai, "Thai"}, {"1 ", FontFace::Latin, "Latn"}, {"ด้าน", FontFace::Thai, "Thai"}}},
        RunCase{"ThaiKeepsItsSlash",
                "คุณ/ปิด?",
                CjkVariant::Korean,
                {{"คุณ", FontFace::Thai, "Thai"},
                 {"/", FontFace::Latin, "Latn"},
                 {"ปิด", FontFace::Thai, "Thai"},
                 {"?", FontFace::Latin, "Latn"}}},
        RunCase{"DevanagariKeepsDigitsAndDanda",
                "सभी 6 साइड।?",
                CjkVariant::Korean,
                {{"सभी 6 साइड।", FontFace::Devanagari, "Deva"}, {"?", FontFace::Latin, "Latn"}}},
        RunCase{"LatinAndCyrillicShareAFontButNotAScript",
                "Gold: Золото",
                CjkVariant::Korean,
                {{"Gold: ", FontFace::Latin, "Latn"}, {"Золото", FontFace::Latin, "Cyrl"}}},
        RunCase{"LeadingPunctuationJoinsTheFirstWord",
                "¿Estás?",
                CjkVariant::Korean,
                {{"¿Estás?", FontFace::Latin, "Latn"}}},
        RunCase{
            "CombiningMarkStaysWithItsBase", "Ba\u0301n", CjkVariant::Korean, {{"Ba\u0301n", FontFace::Latin, "Latn"}}},
        RunCase{"KanaAndHanFormOneRunInTheJapaneseFace",
                "6面を合わせて？",
                CjkVariant::Japanese,
                {{"6", FontFace::Latin, "Latn"}, {"面を合わせて？", FontFace::CjkJapanese, "Hani"}}},
        RunCase{"HangulUsesTheKoreanFace",
                "4면만 맞추세요.",
                CjkVariant::Korean,
                {{"4", FontFace::Latin, "Latn"}, {"면만 맞추세요.", FontFace::CjkKorean, "Hang"}}},
        RunCase{"HanFollowsTheChosenVariant",
                "只配對4面。",
                CjkVariant::TraditionalChinese,
                {{"只配對4面。", FontFace::CjkTraditional, "Hani"}}},
        RunCase{"HanInsideLatinTextFallsBack",
                "Gold 金",
                CjkVariant::SimplifiedChinese,
                {{"Gold ", FontFace::Latin, "Latn"}, {"金", FontFace::CjkSimplified, "Hani"}}},
        RunCase{"BrokenUtf8StaysInOneRun", "a\xC3(b", CjkVariant::Korean, {{"a\xC3(b", FontFace::Latin, "Latn"}}},
        RunCase{"Empty", "", CjkVariant::Korean, {}}),
    ::testing::PrintToStringParamName());

TEST(WithoutControlCharactersTest, KeepsNewlinesAndTurnsTabsIntoSpaces) {
  // The length of 11 carries the text past the NUL inside it. The literal is split after \x7F
  // because the "d" would otherwise be read as another hex digit of that escape. Of the control
  // characters, the tab becomes a space, the newline stays, and the carriage return, 0x01, NUL and
  // 0x7F vanish.
  EXPECT_EQ(platform::sdl::WithoutControlCharacters(std::string("a\tb\r\nc\x01\x7F"
                                                                "d\0e",
                                                                11)),
            "a b\ncde");
  EXPECT_EQ(platform::sdl::WithoutControlCharacters("ไม่พอทอง\nคุณ"), "ไม่พอทอง\nคุณ");
}

// With the installed Noto fonts: no character of any language is left to a
// font without it, and each script lands in its own family.
const std::map<std::string, FontFace> kOwnFace{
    {"th", FontFace::Thai},      {"hi", FontFace::Devanagari},         {"ja", FontFace::CjkJapanese},
    {"ko", FontFace::CjkKorean}, {"zh-hans", FontFace::CjkSimplified}, {"zh-hant", FontFace::CjkTraditional}};

TEST(SplitIntoRunsInstalledFontsTest, EverySampleCharacterHasAGlyphInItsRunsFont) {
  platform::sdl::FontCache fonts;
  // Fatal, since without usable fonts the glyph checks below would fail for each character and
  // hide the cause.
  ASSERT_TRUE(fonts.Usable());
  const auto provides = [&](FontFace face, char32_t c) { return fonts.Provides(face, c); };
  for (const auto& sample : testing_samples::kLanguageSamples) {
    // Collected anew for each language, so the checks after the loops see the faces of this
    // sample's texts alone.
    std::set<FontFace> faces;
    for (std::string_view sampleText : sample.texts) {
      // Runs are made from single lines, so a newline, which needs no glyph, never reaches the
      // check.
      for (std::string_view text : Lines(sampleText)) {
        for (const TextRun& run : SplitIntoRuns(text, sample.cjk, provides)) {
          faces.insert(run.face);
          const std::string_view part = text.substr(run.begin, run.end - run.begin);
          for (char32_t c : CodePoints(part)) {
            // The cast makes the stream print the code point as a number, in hex after the U+.
            EXPECT_TRUE(fonts.Provides(run.face, c)) << sample.tag << ": U+" << std::hex << static_cast<int>(c);
          }
        }
      }
    }
    const std::string tag = sample.tag;
    // Languages without an entry in the map skip this check; they still have to pass the two
    // below.
    if (auto own = kOwnFace.find(tag); own != kOwnFace.end()) {
      EXPECT_TRUE(faces.count(own->second)) << tag;
    }
    // Works in both directions: Thai text must use the Thai face, and no other language may pick
    // it, even for a space that this face could supply.
    EXPECT_EQ(faces.count(FontFace::Thai) > 0, tag == "th") << tag;
    EXPECT_EQ(faces.count(FontFace::Devanagari) > 0, tag == "hi") << tag;
  }
}

}  // namespace
