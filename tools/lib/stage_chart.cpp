/*
 * Draws a stage table as one SVG string, appended from back to front: background, title, grid,
 * stage numbers, then a polyline and a legend entry per series. Grid, labels and curves share the
 * two scaling lambdas `x` and `y`, so they line up by construction. The scale is fixed from the
 * stages' allowances before anything is drawn. What a series plots is a function stored in its
 * `Series` entry, which lets one loop draw them all.
 */
#include "tools/lib/stage_chart.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

namespace tools {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 320;
constexpr int kLeft = 40;
constexpr int kRight = 150;  // room for the legend
constexpr int kTop = 24;
constexpr int kBottom = 30;

struct Series {
  const char* label;
  const char* colour;
  bool dashed;
  std::function<int(const MeasuredStage&)> value;
};

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

// One SVG element and its line: <name a="v" ...>text</name>, or <name .../>.
std::string Tag(const char* name, Attributes attributes, const std::string& text = {}) {
  // Values and text go in unescaped, so callers must pass none with a quote, an ampersand or an
  // angle bracket.
  std::string out = std::string("<") + name;
  for (const auto& [key, value] : attributes) {
    out += ' ';
    out += key;
    out += R"(=")";
    out += value;
    out += '"';
  }
  if (text.empty()) return out + "/>\n";
  out += '>';
  out += text;
  out += "</";
  out += name;
  out += ">\n";
  return out;
}

std::string Number(int value) { return std::to_string(value); }

}  // namespace

std::string StageChartSvg(int cubeSize, const std::vector<MeasuredStage>& stages) {
  const int plotWidth = kWidth - kLeft - kRight;
  const int plotHeight = kHeight - kTop - kBottom;
  // The floor of 10 keeps `y` from dividing by zero when there are no stages. Allowances round up
  // to a full ten: 47 gives (47 + 9) / 10 * 10 = 50.
  int top = 10;
  for (const MeasuredStage& s : stages) top = std::max(top, (s.terms.moveCount + 9) / 10 * 10);
  // At least 2, because `x` divides by count - 1.
  const int count = std::max<int>(2, static_cast<int>(stages.size()));
  const auto x = [&](int i) { return kLeft + i * plotWidth / (count - 1); };
  // SVG's y grows downwards, so the value is subtracted: 0 lands at 290 and `top` at 24.
  // Multiplying before dividing keeps the integer division from flattening the curve.
  const auto y = [&](int v) { return kTop + plotHeight - v * plotHeight / top; };

  const std::string size = Number(cubeSize);
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + Number(kWidth) + R"(" height=")" +
                    Number(kHeight) + R"(" font-family="sans-serif" font-size="11">)" + "\n";
  svg += Tag("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "white"}});
  svg += Tag("text", {{"x", Number(kLeft)}, {"y", "16"}, {"font-size", "13"}},
             size + "x" + size + "x" + size + " stages: moves against stage number");
  for (int v = 0; v <= top; v += top > 40 ? 20 : 10) {
    svg += Tag("line", {{"x1", Number(kLeft)},
                        {"x2", Number(kLeft + plotWidth)},
                        {"y1", Number(y(v))},
                        {"y2", Number(y(v))},
                        {"stroke", "#ddd"}});
    svg += Tag("text", {{"x", Number(kLeft - 6)}, {"y", Number(y(v) + 4)}, {"text-anchor", "end"}}, Number(v));
  }
  // The first step of 99 gives the labels 1, 100, 200 and so on instead of 1, 101, 201.
  for (int stage = 1; stage <= count; stage += stage == 1 ? 99 : 100)
    svg += Tag("text", {{"x", Number(x(stage - 1))}, {"y", Number(kHeight - 12)}, {"text-anchor", "middle"}},
               Number(stage));
  // Star thresholds count moves left over, so subtracting them from the allowance gives moves
  // used. An allowance of 20 with thresholds 7 and 9 plots two stars at 13 and three at 11.
  const std::vector<Series> series{
      {"allowance", "#1f5fbf", false, [](const MeasuredStage& s) { return s.terms.moveCount; }},
      {"2 stars within", "#d08000", false, [](const MeasuredStage& s) { return s.terms.moveCount - s.terms.twoStar; }},
      {"3 stars within", "#2a9d3a", false,
       [](const MeasuredStage& s) { return s.terms.moveCount - s.terms.threeStar; }},
      {cubeSize == 2   ? "distance"
       : cubeSize == 3 ? "distance, at most"
                       : "merged length",
       "#000", false, [](const MeasuredStage& s) { return s.upperBound; }},
      {"distance, at least", "#000", true, [](const MeasuredStage& s) { return s.lowerBound; }},
  };
  int legend = 0;
  for (const Series& line : series) {
    // The lower bound gets a line if at least one stage has a proven bound short of its upper one.
    // Where they are equal it would hide under the solid line, and 0 means nothing was proven.
    if (line.dashed && std::all_of(stages.begin(), stages.end(), [](const MeasuredStage& s) {
          return s.lowerBound == s.upperBound || s.lowerBound == 0;
        }))
      continue;
    std::string points;
    for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
      points += Number(x(i));
      points += ',';
      points += Number(y(line.value(stages[static_cast<std::size_t>(i)])));
      points += ' ';
    }
    const std::string dash = line.dashed ? "4 3" : "none";
    svg += Tag("polyline", {{"fill", "none"}, {"stroke", line.colour}, {"stroke-dasharray", dash}, {"points", points}});
    // `legend` advances only for series that are drawn, so a skipped one leaves no gap.
    const int ly = kTop + 14 + legend++ * 18;
    const int lx = kLeft + plotWidth + 12;
    svg += Tag("line", {{"x1", Number(lx)},
                        {"x2", Number(lx + 18)},
                        {"y1", Number(ly - 4)},
                        {"y2", Number(ly - 4)},
                        {"stroke", line.colour},
                        {"stroke-dasharray", dash}});
    svg += Tag("text", {{"x", Number(lx + 22)}, {"y", Number(ly)}}, line.label);
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace tools
