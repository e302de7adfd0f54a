/*
 * Turns a list of solves and its records into four lines of text and a row of bars. Show does the
 * main work: it keeps a summary, writes the lines and sizes the chart. Update later rewrites only
 * the lines, from the kept summary, since the bars hold no words. The language last written is
 * what tells Update whether there is anything to do.
 */
#include "stats/classic_stats_view.h"

#include <algorithm>
#include <string>

#include "data/run_values.h"
#include "data/session.h"
#include "platform/game_object.h"
#include "platform/theme.h"
#include "platform/ui.h"
#include "text/texts.h"

namespace game {
namespace {

// The shortest bar still shows, so a solve is never invisible.
constexpr float kLowestBarShare = 0.08f;

// A label left null is skipped, so a view can be set up with only some of its lines.
void SetText(platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

std::string Average(int language, TextKey name, std::optional<std::int64_t> current, std::optional<std::int64_t> best) {
  return std::string(Text(name, language)) + "  " + std::string(Text(TextKey::StatsCurrent, language)) + " " +
         FormatSolveTime(current) + "   " + std::string(Text(TextKey::StatsBestAverage, language)) + " " +
         FormatSolveTime(best);
}

}  // namespace

void ClassicStatsView::Update() {
  const int language = CurrentSession(engine()).languageCode;
  // Until the first Show the language is kNotWritten, so an empty summary does not reach the
  // labels.
  if (writtenLanguage_ != kNotWritten && language != writtenLanguage_) WriteLines(language);
}

void ClassicStatsView::WriteLines(int language) {
  writtenLanguage_ = language;
  SetText(bestText, std::string(Text(TextKey::StatsBest, language)) + "  " + FormatSolveTime(summary_.best));
  SetText(ao5Text, Average(language, TextKey::StatsAo5, summary_.currentAo5, summary_.bestAo5));
  SetText(ao12Text, Average(language, TextKey::StatsAo12, summary_.currentAo12, summary_.bestAo12));
  SetText(countText, std::string(Text(TextKey::StatsSolves, language)) + "  " + std::to_string(summary_.count));
}

void ClassicStatsView::Show(std::span<const ClassicSolve> solves, const ClassicRecords& records) {
  summary_ = Summarize(solves, records);
  WriteLines(CurrentSession(engine()).languageCode);

  // The tail of the list keeps its order, so bars[0] gets the oldest solve shown. With no solves
  // the span is empty and each bar is hidden.
  const std::span<const ClassicSolve> recent = solves.last(std::min(solves.size(), kChartBars));
  // Starting at 1 keeps the division below from being by zero when the times are all 0.
  std::int64_t slowest = 1;
  for (const ClassicSolve& solve : recent) slowest = std::max(slowest, solve.hundredths);
  // Equal times: the first of them is the one in gold.
  const auto fastest = static_cast<std::size_t>(
      std::min_element(recent.begin(), recent.end(),
                       [](const ClassicSolve& a, const ClassicSolve& b) { return a.hundredths < b.hundredths; }) -
      recent.begin());
  for (std::size_t i = 0; i < bars.size(); ++i) {
    platform::RectTransform* bar = bars[i];
    if (bar == nullptr) continue;
    const bool used = i < recent.size();
    bar->gameObject()->SetActive(used);
    if (!used) continue;
    // With a slowest time of 2000 and a height of 80, a solve of 1000 gets 40; one of 100 has a
    // share of 0.05, is raised to 0.08 and gets 6.4.
    const float share = static_cast<float>(recent[i].hundredths) / static_cast<float>(slowest);
    bar->sizeDelta.y = chartHeight * std::max(kLowestBarShare, share);
    if (auto* image = bar->gameObject()->GetComponent<platform::Image>()) {
      image->color = i == fastest ? platform::theme::kGold : platform::theme::kSecondaryText;
    }
  }
}

}  // namespace game
