/*
 * Sums a rate per frame until the countdown runs out, then shows their mean and starts again.
 */
#include "ui/frame_rate_label.h"

#include <cstdio>

#include "platform/engine.h"
#include "platform/ui.h"

namespace game {

void FrameRateLabel::Update() {
  const platform::Time& time = engine().time();
  if (time.deltaTime() <= 0.0f) return;  // a paused frame says nothing about the rate
  timeleft -= time.deltaTime();
  // At time scale 1, a frame of 0.02 s adds 50.
  accum += time.timeScale() / time.deltaTime();
  ++frames;
  if (timeleft > 0.0f) return;
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.2f FPS", static_cast<double>(accum / static_cast<float>(frames)));
  if (text != nullptr) text->SetText(shown);
  accum = 0.0f;
  frames = 0;
  timeleft = updateInterval;
}

}  // namespace game
