#pragma once
// How much room a label's text takes, for builders that size a box to its
// text. The window measures with its fonts; without them (headless runs, a
// window without fonts) an estimate from average glyph widths stands in.

#include "platform/log.h"
#include "platform/text_fit.h"

namespace platform {

class Label;

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The label's text at `pixelSize`, wrapped at `wrapWidth` (0: only at its own line breaks).
  virtual TextSize Measure(const Label& label, int pixelSize, int wrapWidth, HanForms forms) = 0;
};

class EstimatedTextMeasure : public TextMeasure {
 public:
  explicit EstimatedTextMeasure(Log& log) : log_(log) {}
  TextSize Measure(const Label& label, int pixelSize, int wrapWidth, HanForms forms) override;

 private:
  Log& log_;
  bool logged_ = false;
};

}  // namespace platform
