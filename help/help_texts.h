#pragma once
// What each size's help page says: the controls, the notation, and a short
// method, each step with the face it leaves solved, lit on an N x N grid.

#include <functional>
#include <string>
#include <vector>

namespace game {

struct HelpStep {
  std::string text;
  // The stickers of the face the step works on that it leaves placed (column, row from the top).
  std::function<bool(int n, int column, int row)> lit;
};

struct HelpSection {
  std::string heading;
  std::vector<std::string> paragraphs;
};

struct HelpPage {
  std::string title;
  std::vector<HelpSection> controls;
  std::string methodName;
  std::vector<HelpStep> steps;
};

// In the language of `language` (English for an unknown code).
HelpPage HelpPageFor(int cubeSize, int language);

}  // namespace game
