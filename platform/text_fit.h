#pragma once
// How a label's text fits its box: at its own size if it can; else shrunk,
// down to a minimum, on the lines it has; else wrapped at the largest size
// that fits; never cut. A text that fits no way is reported, and the window
// then scales it into the box.

#include <functional>

namespace platform {

// Han characters take the forms of the language they are written in.
enum class HanForms { Korean, Japanese, SimplifiedChinese, TraditionalChinese };

inline constexpr float kMinTextScale = 0.6f;  // of the label's own size

struct TextSize {
  int width = 0;
  int height = 0;
};

struct TextFit {
  int pixelSize = 0;
  int wrapWidth = 0;  // 0: the text breaks only at its own line breaks
  bool fits = false;
};

// measure(pixelSize, wrapWidth) is the size the text takes.
using MeasureText = std::function<TextSize(int pixelSize, int wrapWidth)>;

TextFit FitText(const MeasureText& measure, int pixelSize, int roomWidth, int roomHeight);

}  // namespace platform
