/*
 * Builds the text of one help page in the requested language, together with rules that say which
 * stickers each step lights. HelpPageFor fills in the title and the controls, then picks the step
 * list by cube size. The rules are small predicates over grid size, column and row, and they
 * capture nothing, so a finished page stays usable on its own.
 */
#include "help/help_texts.h"

#include <string>
#include <string_view>

#include "text/cube_size_name.h"
#include "text/key_map_texts.h"
#include "text/texts.h"

namespace game {
namespace {

// Columns and rows run from 0 to n - 1, so the outer ring is where either one is at an end.
bool Edge(int n, int c, int r) { return c == 0 || r == 0 || c == n - 1 || r == n - 1; }
bool Corner(int n, int c, int r) { return (c == 0 || c == n - 1) && (r == 0 || r == n - 1); }
bool Middle(int n, int c, int r) { return c > 0 && r > 0 && c < n - 1 && r < n - 1; }
// For n = 3 the middle index is 1, which lights the centre and its four neighbours, 5 of 9
// stickers. On larger grids the whole inner block is lit as well.
bool Cross(int n, int c, int r) { return !Corner(n, c, r) && (c == n / 2 || r == n / 2 || !Edge(n, c, r)); }

HelpSection KeyMapSection(int language) {
  HelpSection section{std::string(Text(TextKey::KeyMapTitle, language)), {}};
  for (const TextKey line : kKeyMapLines) section.paragraphs.emplace_back(Text(line, language));
  return section;
}

std::vector<HelpSection> Controls(int language) {
  // Copies each text into a string of its own, as the sections hold strings.
  const auto say = [language](TextKey key) { return std::string(Text(key, language)); };
  return {
      {say(TextKey::HelpTouchHeading),
       {say(TextKey::HelpTouchLayer), say(TextKey::HelpTouchRotate), say(TextKey::HelpTouchZoom)}},
      {say(TextKey::HelpMouseHeading), {say(TextKey::HelpMouseDrag), say(TextKey::HelpMouseWheel)}},
      KeyMapSection(language),
      {say(TextKey::HelpNotationHeading), {say(TextKey::HelpNotation)}},
  };
}

// Takes the grid arguments only to match the signature of lit.
bool Whole(int, int, int) { return true; }

// The first step lights just the bottom row, 2 of the 4 stickers; the later two light the full
// face.
std::vector<HelpStep> TwoSteps(int language) {
  return {
      {std::string(Text(TextKey::HelpTwo1, language)), [](int n, int, int r) { return r == n - 1; }},
      {std::string(Text(TextKey::HelpTwo2, language)), Whole},
      {std::string(Text(TextKey::HelpTwo3, language)), Whole},
  };
}

// The third step lights every row but the top one, 6 of 9 stickers.
std::vector<HelpStep> ThreeSteps(int language) {
  return {
      {std::string(Text(TextKey::HelpThree1, language)), Cross},
      {std::string(Text(TextKey::HelpThree2, language)), Whole},
      {std::string(Text(TextKey::HelpThree3, language)), [](int, int, int r) { return r > 0; }},
      {std::string(Text(TextKey::HelpThree4, language)), Cross},
      {std::string(Text(TextKey::HelpThree5, language)), Whole},
      {std::string(Text(TextKey::HelpThree6, language)), Whole},
  };
}

std::vector<HelpStep> BigSteps(int n, int language) {
  // The block inside the outer ring is n - 2 wide, so size 5 gives "3" and the first text receives
  // "3×3".
  const std::string inner = std::to_string(n - 2);
  // On a size 5 face the first step lights the 9 inner stickers, and the second adds 3 on each
  // side for 21, leaving only the 4 corners dark.
  std::vector<HelpStep> steps{
      {TextWith(TextKey::HelpBig1, language, inner + "×" + inner), Middle},
      {TextWith(TextKey::HelpBig2, language, inner),
       [](int m, int c, int r) { return Middle(m, c, r) || (Edge(m, c, r) && !Corner(m, c, r)); }},
      {std::string(Text(TextKey::HelpBig3, language)), Whole},
  };
  // Even sizes have no fixed centre, so the last layer can end in parity.
  steps.push_back({std::string(Text(n % 2 == 0 ? TextKey::HelpBigEven : TextKey::HelpBigOdd, language)), Whole});
  return steps;
}

}  // namespace

HelpPage HelpPageFor(int cubeSize, int language) {
  HelpPage page;
  page.title = TextWith(TextKey::HelpTitle, language, CubeSizeName(cubeSize));
  page.controls = Controls(language);
  // Sizes from 4 up take the other branch, so BigSteps has an inner block of at least 2×2 to name.
  if (cubeSize <= 3) {
    page.methodName = Text(TextKey::HelpLayerByLayer, language);
    page.steps = cubeSize == 2 ? TwoSteps(language) : ThreeSteps(language);
  } else {
    page.methodName = Text(TextKey::HelpBigMethod, language);
    page.steps = BigSteps(cubeSize, language);
  }
  return page;
}

}  // namespace game
