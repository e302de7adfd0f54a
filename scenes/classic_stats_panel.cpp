/*
 * Lays out the strip once and hands its pieces to a ClassicStatsView, which keeps pointers to
 * them; nothing here reads a statistic or writes a number. Column widths and row heights derive
 * from the size in `place`: the left 60 percent goes to four equal rows of text, the right 40
 * percent to the chart. The labels start empty and the bars inactive, so the strip shows no
 * results until the view's pieces are filled in.
 */
#include "scenes/classic_stats_panel.h"

#include <string>

#include "platform/theme.h"
#include "stats/classic_stats_view.h"

namespace game {
namespace {

namespace theme = platform::theme;
using platform::Vec2;

constexpr float kLineSize = 20.0f;
constexpr float kChartShare = 0.4f;  // of the strip's width
constexpr float kChartTitleHeight = 22.0f;
constexpr float kBarGap = 4.0f;

// Rows hang from the strip's top left corner, each one line height lower: in a strip 120 high a
// line is 30, so row 3 sits at -90.
platform::Label* Line(platform::Engine& engine, platform::GameObject* parent, int row, float width, float lineHeight) {
  platform::GameObject* node = ui::Node(
      engine, "StatsLine" + std::to_string(row), parent,
      ui::Place{{0.0f, 1.0f}, {0.0f, -lineHeight * static_cast<float>(row)}, {width, lineHeight}, {0.0f, 1.0f}});
  platform::Label* label = ui::AddLabel(node, "", kLineSize, row == 0 ? theme::kPanelText : theme::kSecondaryText);
  label->alignment = platform::TextAnchor::MiddleLeft;
  // Digits of equal width keep the text from shifting sideways as its numbers change.
  label->tabularDigits = true;
  return label;
}

}  // namespace

ClassicStatsView* BuildClassicStatsPanel(platform::Engine& engine, platform::GameObject* parent, const ui::Place& place,
                                         TextKey chartTitle) {
  platform::GameObject* strip = ui::Node(engine, "ClassicStats", parent, place);
  auto* view = strip->AddComponent<ClassicStatsView>();
  const float textWidth = place.size.x * (1.0f - kChartShare);
  const float lineHeight = place.size.y / 4.0f;
  view->bestText = Line(engine, strip, 0, textWidth, lineHeight);
  view->ao5Text = Line(engine, strip, 1, textWidth, lineHeight);
  view->ao12Text = Line(engine, strip, 2, textWidth, lineHeight);
  view->countText = Line(engine, strip, 3, textWidth, lineHeight);

  const float chartWidth = place.size.x * kChartShare;
  platform::GameObject* chart = ui::Node(
      engine, "TimesChart", strip, ui::Place{{1.0f, 0.5f}, {0.0f, 0.0f}, {chartWidth, place.size.y}, {1.0f, 0.5f}});
  ui::AddImage(chart, theme::sprites::kRounded, theme::Rgb(0x1B2440, 0.9f))->raycastTarget = false;
  ui::AddLabel(ui::Node(engine, "ChartTitle", chart,
                        ui::Place{{0.5f, 1.0f}, {0.0f, 0.0f}, {chartWidth, kChartTitleHeight}, {0.5f, 1.0f}}),
               chartTitle, kLineSize * 0.8f, theme::kSecondaryText);
  const float inset = 10.0f;
  // What is left under the title and inside both insets, as the height of a full bar: 120 - 22 -
  // 20 = 78 for a strip 120 high.
  view->chartHeight = place.size.y - kChartTitleHeight - inset * 2.0f;
  const float slot = (chartWidth - inset * 2.0f) / static_cast<float>(ClassicStatsView::kChartBars);
  for (std::size_t i = 0; i < ClassicStatsView::kChartBars; ++i) {
    // Centred in its slot with the pivot on the bottom edge, so a change of height moves only the
    // bar's top.
    platform::GameObject* bar = ui::Node(engine, "Bar" + std::to_string(i), chart,
                                         ui::Place{{0.0f, 0.0f},
                                                   {inset + slot * (static_cast<float>(i) + 0.5f), inset},
                                                   {slot - kBarGap, view->chartHeight},
                                                   {0.5f, 0.0f}});
    ui::AddImage(bar, "", theme::kSecondaryText)->raycastTarget = false;
    view->bars[i] = bar->GetComponent<platform::RectTransform>();
    bar->SetActive(false);
  }
  return view;
}

}  // namespace game
