#include "stats/classic_stats_view.h"

#include <algorithm>
#include <string>

#include "data/cuber_texts.h"
#include "platform/game_object.h"
#include "platform/theme.h"
#include "platform/ui.h"

namespace game {
namespace {

namespace texts = cuber_texts;

// The shortest bar still shows, so a solve is never invisible.
constexpr float kLowestBarShare = 0.08f;

void SetText(platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

std::string Average(std::string_view name, std::optional<std::int64_t> current, std::optional<std::int64_t> best) {
  return std::string(name) + "  " + std::string(texts::kStatsCurrent) + " " + FormatSolveTime(current) + "   " +
         std::string(texts::kStatsBestAverage) + " " + FormatSolveTime(best);
}

}  // namespace

void ClassicStatsView::Show(std::span<const ClassicSolve> solves) {
  const ClassicSummary summary = Summarize(solves);
  SetText(bestText, std::string(texts::kStatsBest) + "  " + FormatSolveTime(summary.best));
  SetText(ao5Text, Average(texts::kStatsAo5, summary.currentAo5, summary.bestAo5));
  SetText(ao12Text, Average(texts::kStatsAo12, summary.currentAo12, summary.bestAo12));
  SetText(countText, std::string(texts::kStatsSolves) + "  " + std::to_string(summary.count));

  const std::span<const ClassicSolve> recent = solves.last(std::min(solves.size(), kChartBars));
  std::int64_t slowest = 1;
  std::int64_t fastest = 0;
  for (const ClassicSolve& solve : recent) slowest = std::max(slowest, solve.hundredths);
  if (!recent.empty()) {
    fastest = std::min_element(recent.begin(), recent.end(), [](const ClassicSolve& a, const ClassicSolve& b) {
                return a.hundredths < b.hundredths;
              })->hundredths;
  }
  for (std::size_t i = 0; i < bars.size(); ++i) {
    platform::RectTransform* bar = bars[i];
    if (bar == nullptr) continue;
    const bool used = i < recent.size();
    bar->gameObject()->SetActive(used);
    if (!used) continue;
    const float share = static_cast<float>(recent[i].hundredths) / static_cast<float>(slowest);
    bar->sizeDelta.y = chartHeight * std::max(kLowestBarShare, share);
    if (auto* image = bar->gameObject()->GetComponent<platform::Image>()) {
      image->color = recent[i].hundredths == fastest ? platform::theme::kGold : platform::theme::kSecondaryText;
    }
  }
}

}  // namespace game
