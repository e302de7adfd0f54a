#pragma once
// Service implementations for tests and tools: nothing is drawn or heard, and
// everything the game asked for is recorded for a test to read. The native
// layer that records is platform::RecordingNativeLayer, which the window
// backend shares.

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/system_services.h"

namespace platform::headless {

class RecordingAudio : public AudioDevice {
 public:
  struct Event {
    enum class Kind { Play, Stop, OneShot, Mute, Unmute } kind;
    int source;
    std::string clip;  // path, empty for Stop / Mute / Unmute
    bool loop = false;
  };
  int LoadClip(const std::string& path) override;
  int OpenSource() override;
  void CloseSource(int source) override;
  void Play(int source, int clip, bool loop, float volume) override;
  void Stop(int source) override;
  void PlayOneShot(int source, int clip, float volume) override;
  void SetMute(int source, bool mute) override;

  // Clip paths heard, in order: one-shots and plays on unmuted sources.
  std::vector<std::string> Heard() const;
  const std::vector<Event>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  // Paths that LoadClip refuses, to test missing resources.
  std::vector<std::string> missingClips;

 private:
  bool Muted(int source) const;
  std::vector<std::string> clipPaths_;
  std::vector<bool> muted_;
  std::vector<Event> events_;
  std::vector<std::string> heard_;
};

class RecordingSystem : public SystemServices {
 public:
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Quit() override { quitCalls++; }
  void SetKeepScreenOn(bool keepOn) override { keepScreenOn = keepOn; }
  CalendarDate LocalDate() const override { return today; }
  bool fullscreen() const override { return fullscreenOn; }
  void SetFullscreen(bool on) override { fullscreenOn = on; }
  std::vector<std::string> openedUrls;
  CalendarDate today{2026, 6, 15};  // a test sets the day it needs
  int quitCalls = 0;
  bool keepScreenOn = false;
  bool fullscreenOn = false;
};

}  // namespace platform::headless
