#include "help/help_texts.h"

#include <string>
#include <string_view>

#include "core/cube_size_name.h"
#include "data/cuber_texts.h"

namespace game {
namespace {

bool Edge(int n, int c, int r) { return c == 0 || r == 0 || c == n - 1 || r == n - 1; }
bool Corner(int n, int c, int r) { return (c == 0 || c == n - 1) && (r == 0 || r == n - 1); }
bool Middle(int n, int c, int r) { return c > 0 && r > 0 && c < n - 1 && r < n - 1; }
bool Cross(int n, int c, int r) { return !Corner(n, c, r) && (c == n / 2 || r == n / 2 || !Edge(n, c, r)); }

HelpSection KeyMapSection() {
  HelpSection section{std::string(cuber_texts::kKeyMapTitle), {}};
  for (const std::string_view line : cuber_texts::kKeyMapLines) section.paragraphs.emplace_back(line);
  return section;
}

std::vector<HelpSection> Controls() {
  return {
      {"Touch",
       {"Swipe across the cube to turn the layer under your finger.", "Drag beside the cube to rotate the whole cube.",
        "Pinch with two fingers to zoom; twist them to turn the view."}},
      {"Mouse",
       {"Left-drag across the cube turns a layer; left-drag beside it rotates the cube.",
        "The wheel zooms. A right-button drag twists the view when you circle the centre, and zooms when you "
        "move toward it or away."}},
      KeyMapSection(),
      {"Notation",
       {"R, L, U, D, F, B turn the right, left, up, down, front or back face a quarter turn clockwise as you "
        "look at it; R' turns it back, R2 is a half turn. Lowercase r turns the face with the layer next to it."}},
  };
}

std::vector<HelpStep> TwoSteps() {
  return {
      {"1. First layer: bring the four corners of one colour together on the bottom face, their side colours "
       "matching, as the lit row of this side face shows.",
       [](int n, int, int r) { return r == n - 1; }},
      {"2. Keep that layer at the bottom. Twist the top corners with R U R' U R U2 R' until the top "
       "is one colour.",
       [](int, int, int) { return true; }},
      {"3. Swap top corners into place with R' F R' B2 R F' R' B2 R2, then turn the top layer to finish.",
       [](int, int, int) { return true; }},
  };
}

std::vector<HelpStep> ThreeSteps() {
  return {
      {"1. Cross: the four edges of one colour around its centre, each matching its side centre.", Cross},
      {"2. First layer: put each corner of that colour under its place and repeat R U R' U' until it sits.",
       [](int, int, int) { return true; }},
      {"3. Turn the first layer to the bottom. Middle layer: move each middle edge in with U R U' R' U' F' U F "
       "(or its mirror). A side face now shows two rows done.",
       [](int, int, int r) { return r > 0; }},
      {"4. Top cross: F R U R' U' F' until the top shows a cross.", Cross},
      {"5. Top face: R U R' U R U2 R' twists the corners until the top is one colour.",
       [](int, int, int) { return true; }},
      {"6. Last layer: place the corners with R' F R' B2 R F' R' B2 R2, then cycle the edges with "
       "R U' R U R U R U' R' U' R2.",
       [](int, int, int) { return true; }},
  };
}

std::vector<HelpStep> BigSteps(int n) {
  std::vector<HelpStep> steps{
      {"1. Centres: build each face's inner " + std::to_string(n - 2) + "×" + std::to_string(n - 2) +
           " block, opposite colours first, turning only inner layers between faces already done.",
       Middle},
      {"2. Edge pairing: join the " + std::to_string(n - 2) +
           " edge pieces of each edge into one bar. Line up two parts, slice them together, flip the bar out of "
           "the way (R U R' F R' F' R), and slice back.",
       [](int m, int c, int r) { return Middle(m, c, r) || (Edge(m, c, r) && !Corner(m, c, r)); }},
      {"3. Now the cube is a big 3×3×3: solve it with the 3×3×3 method, turning only the outer layers.",
       [](int, int, int) { return true; }},
  };
  if (n % 2 == 0) {
    steps.push_back(
        {"4. Parity, even sizes only. One edge flipped alone at the end: r2 B2 U2 l U2 r' U2 r U2 F2 r "
         "F2 l' B2 r2. Two edges swapped: r2 U2 r2 u2 r2 u2.",
         [](int, int, int) { return true; }});
  } else {
    steps.push_back(
        {"4. Odd sizes have a fixed centre, so no last-layer parity; if the last two edges will not pair, "
         "flip one with the edge flip of step 2 and pair again.",
         [](int, int, int) { return true; }});
  }
  return steps;
}

}  // namespace

HelpPage HelpPageFor(int cubeSize) {
  HelpPage page;
  page.title = CubeSizeName(cubeSize) + " help";
  page.controls = Controls();
  if (cubeSize <= 3) {
    page.methodName = "Layer by layer";
    page.steps = cubeSize == 2 ? TwoSteps() : ThreeSteps();
  } else {
    page.methodName = "Centres, edge pairing, then as a 3×3×3";
    page.steps = BigSteps(cubeSize);
  }
  return page;
}

}  // namespace game
