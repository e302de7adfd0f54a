#pragma once
// The play clock on the time label: starts with the first swipe, runs on
// scaled time (it stands still while paused) and, in classic play, writes the
// running time back to the data store so a left game resumes with its time.

#include <string>

#include "platform/component.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace game {

class TimerText : public platform::Component {
 public:
  // Starts the clock; no effect while it runs.
  void TimerStart() { isStart = true; }
  // The time label's text followed by the hundredths label's, e.g. "00:01:05.50".
  std::string ReturnTimeText() const;

  platform::Label* timeText = nullptr;
  bool isStart = false;
  double _tick = 0.0;  // seconds; double so an hour-long game does not drift
  int _second = 0;
  int _min = 0;
  int _hour = 0;
  platform::GameObject* _tickObject = nullptr;  // the hundredths label

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowLabels(int hundredths);
};

}  // namespace game
