#include "platform/text_fit.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

bool Inside(TextSize size, int roomWidth, int roomHeight) {
  return size.width <= roomWidth && size.height <= roomHeight;
}

}  // namespace

TextFit FitText(const MeasureText& measure, int pixelSize, int roomWidth, int roomHeight) {
  const int smallest = std::max(1, static_cast<int>(std::floor(static_cast<float>(pixelSize) * kMinTextScale)));
  const TextSize own = measure(pixelSize, 0);
  if (Inside(own, roomWidth, roomHeight)) return {pixelSize, 0, true};
  if (own.width > 0 && own.height > 0 && roomWidth > 0 && roomHeight > 0) {
    // Size scales the text in proportion; rounding can leave it a pixel over, so step down from the estimate.
    const float scale = std::min(static_cast<float>(roomWidth) / static_cast<float>(own.width),
                                 static_cast<float>(roomHeight) / static_cast<float>(own.height));
    for (int size = std::min(pixelSize - 1, static_cast<int>(static_cast<float>(pixelSize) * scale));
         size >= smallest && size >= static_cast<int>(static_cast<float>(pixelSize) * scale) - 2; --size) {
      if (Inside(measure(size, 0), roomWidth, roomHeight)) return {size, 0, true};
    }
  }
  // Wrapped: the largest size between the minimum and the label's own whose lines fit.
  int low = smallest;
  int high = pixelSize;
  TextFit best{smallest, std::max(1, roomWidth), false};
  while (low <= high) {
    const int size = (low + high) / 2;
    if (Inside(measure(size, std::max(1, roomWidth)), roomWidth, roomHeight)) {
      best = {size, std::max(1, roomWidth), true};
      low = size + 1;
    } else {
      high = size - 1;
    }
  }
  return best;
}

}  // namespace platform
