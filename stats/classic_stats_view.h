#pragma once
// One size and mission's classic statistics on screen: the best time, the
// current and best averages of 5 and 12, the count of solves, and a bar chart
// of the last times, drawn as plain quads (the first of the fastest of them in
// gold: one gold bar). The lines follow a language change.

#include <array>
#include <cstddef>
#include <span>

#include "platform/component.h"
#include "stats/classic_stats.h"

namespace platform {
class Image;
class Label;
class RectTransform;
}  // namespace platform

namespace game {

class ClassicStatsView : public platform::Component {
 public:
  static constexpr std::size_t kChartBars = 12;

  void Show(std::span<const ClassicSolve> recent, const ClassicRecords& records);

  platform::Label* bestText = nullptr;
  platform::Label* ao5Text = nullptr;
  platform::Label* ao12Text = nullptr;
  platform::Label* countText = nullptr;
  // Bottom-anchored bars, oldest on the left; a bar without a solve is hidden.
  std::array<platform::RectTransform*, kChartBars> bars{};
  float chartHeight = 80.0f;

 protected:
  void Update() override;

 private:
  void WriteLines(int languageCode);

  static constexpr int kNotWritten = -1000;
  ClassicSummary summary_;
  int writtenLanguage_ = kNotWritten;  // until the first Show
};

}  // namespace game
