#pragma once
// Service implementations for tests and tools: nothing is drawn or heard, and
// everything the game asked for is recorded for a test to read.

#include <deque>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/native_layer.h"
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
  std::vector<std::string> openedUrls;
  int quitCalls = 0;
  bool keepScreenOn = false;
};

// Keeps every line, for a test to assert what was reported.
class RecordingLog : public Log {
 public:
  const std::vector<LogLine>& lines() const { return lines_; }
  // Each line as the program would print it: "warning save: ...".
  std::vector<std::string> Formatted() const;
  void Clear() { lines_.clear(); }

 protected:
  void Write(const LogLine& line) override { lines_.push_back(line); }

 private:
  std::vector<LogLine> lines_;
};

// Keeps every outbound text; inbound messages queued by a test arrive at the
// start of the next frame, as the real native layer's do.
class RecordingNativeLayer : public NativeLayer {
 public:
  void GetCSMessage(const std::string& text) override { messages.push_back(text); }
  void mySavedGameSave(const std::string& text) override { savedGames.push_back(text); }
  std::string getDeviceUuid() override { return deviceUuid; }
  std::string GetNetworkCountryIso() override { return networkCountry; }
  void DeliverInbound(InboundSink& sink) override;

  void QueueInbound(std::string objectName, std::string method, std::string text);

  std::vector<std::string> messages;
  std::vector<std::string> savedGames;
  std::string deviceUuid = "00000000-0000-4000-8000-000000000000";
  std::string networkCountry = "us";

 private:
  struct Inbound {
    std::string objectName, method, text;
  };
  std::deque<Inbound> inbound_;
};

}  // namespace platform::headless
