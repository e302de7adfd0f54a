#include "tools/lib/stage_chart.h"

#include <algorithm>
#include <functional>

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

}  // namespace

std::string StageChartSvg(int cubeSize, const std::vector<MeasuredStage>& stages) {
  const int plotWidth = kWidth - kLeft - kRight;
  const int plotHeight = kHeight - kTop - kBottom;
  int top = 10;
  for (const MeasuredStage& s : stages) top = std::max(top, (s.terms.moveCount + 9) / 10 * 10);
  const int count = std::max<int>(2, static_cast<int>(stages.size()));
  const auto x = [&](int i) { return kLeft + i * plotWidth / (count - 1); };
  const auto y = [&](int v) { return kTop + plotHeight - v * plotHeight / top; };

  const std::string size = std::to_string(cubeSize);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
                    std::to_string(kHeight) + "\" font-family=\"sans-serif\" font-size=\"11\">\n" +
                    "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n<text x=\"" + std::to_string(kLeft) +
                    "\" y=\"16\" font-size=\"13\">" + size + "x" + size + "x" + size +
                    " stages: moves against stage number</text>\n";
  for (int v = 0; v <= top; v += top > 40 ? 20 : 10) {
    svg += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kLeft + plotWidth) + "\" y1=\"" +
           std::to_string(y(v)) + "\" y2=\"" + std::to_string(y(v)) + "\" stroke=\"#ddd\"/>\n<text x=\"" +
           std::to_string(kLeft - 6) + "\" y=\"" + std::to_string(y(v) + 4) + "\" text-anchor=\"end\">" +
           std::to_string(v) + "</text>\n";
  }
  for (int stage = 1; stage <= count; stage += stage == 1 ? 99 : 100) {
    svg += "<text x=\"" + std::to_string(x(stage - 1)) + "\" y=\"" + std::to_string(kHeight - 12) +
           "\" text-anchor=\"middle\">" + std::to_string(stage) + "</text>\n";
  }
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
    if (line.dashed && std::all_of(stages.begin(), stages.end(), [](const MeasuredStage& s) {
          return s.lowerBound == s.upperBound || s.lowerBound == 0;
        }))
      continue;
    std::string points;
    for (int i = 0; i < static_cast<int>(stages.size()); ++i)
      points += std::to_string(x(i)) + "," + std::to_string(y(line.value(stages[static_cast<std::size_t>(i)]))) + " ";
    const std::string dash = line.dashed ? "\" stroke-dasharray=\"4 3" : "";
    svg += "<polyline fill=\"none\" stroke=\"" + std::string(line.colour) + dash + "\" points=\"" + points + "\"/>\n";
    const int ly = kTop + 14 + legend++ * 18;
    const int lx = kLeft + plotWidth + 12;
    svg += "<line x1=\"" + std::to_string(lx) + "\" x2=\"" + std::to_string(lx + 18) + "\" y1=\"" +
           std::to_string(ly - 4) + "\" y2=\"" + std::to_string(ly - 4) + "\" stroke=\"" + line.colour + dash +
           "\"/>\n<text x=\"" + std::to_string(lx + 22) + "\" y=\"" + std::to_string(ly) + "\">" + line.label +
           "</text>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace tools
