/*
 * Keeps log lines, audio calls and native messages in memory so that a test can look at them or
 * feed them in. Clip and source handles are indexes into growing lists. Each start of a sound is
 * recorded as an event, and its path also counts as heard if the source is not muted at that
 * moment. Inbound messages wait in a queue until they are delivered as a batch.
 */
#include "platform/headless/headless_services.h"

#include <algorithm>

namespace platform::headless {

std::vector<std::string> RecordingLog::Formatted() const {
  std::vector<std::string> formatted;
  formatted.reserve(lines_.size());
  for (const LogLine& line : lines_) formatted.push_back(FormatLogLine(line));
  return formatted;
}

int RecordingAudio::LoadClip(const std::string& path) {
  // A caller must not play the -1 handle: the checked lookup in Play and PlayOneShot throws for
  // it.
  if (path.empty() || std::find(missingClips.begin(), missingClips.end(), path) != missingClips.end()) return -1;
  clipPaths_.push_back(path);
  return static_cast<int>(clipPaths_.size()) - 1;
}

int RecordingAudio::OpenSource() {
  muted_.push_back(false);
  return static_cast<int>(muted_.size()) - 1;
}

// Closing leaves the entry in place, so handles are never reused and the mute state stays.
void RecordingAudio::CloseSource(int) {}

// A source outside the list counts as not muted, so sounds played on it are heard.
bool RecordingAudio::Muted(int source) const {
  return source >= 0 && static_cast<std::size_t>(source) < muted_.size() && muted_[static_cast<std::size_t>(source)];
}

void RecordingAudio::Play(int source, int clip, bool loop, float) {
  const std::string& path = clipPaths_.at(static_cast<std::size_t>(clip));
  events_.push_back({Event::Kind::Play, source, path, loop});
  if (!Muted(source)) heard_.push_back(path);
}

void RecordingAudio::Stop(int source) { events_.push_back({Event::Kind::Stop, source, {}, false}); }

void RecordingAudio::PlayOneShot(int source, int clip, float) {
  const std::string& path = clipPaths_.at(static_cast<std::size_t>(clip));
  events_.push_back({Event::Kind::OneShot, source, path, false});
  if (!Muted(source)) heard_.push_back(path);
}

void RecordingAudio::SetMute(int source, bool mute) {
  if (source < 0) return;
  // Accepts a handle that was never opened: muting source 3 when only source 0 exists adds entries
  // 1 to 3, with 1 and 2 unmuted.
  if (static_cast<std::size_t>(source) >= muted_.size()) muted_.resize(static_cast<std::size_t>(source) + 1, false);
  muted_[static_cast<std::size_t>(source)] = mute;
  events_.push_back({mute ? Event::Kind::Mute : Event::Kind::Unmute, source, {}, false});
}

std::vector<std::string> RecordingAudio::Heard() const { return heard_; }

void RecordingNativeLayer::DeliverInbound(InboundSink& sink) {
  // Messages queued while delivering wait for the next frame.
  std::deque<Inbound> batch;
  // Looping over inbound_ itself would break when a handler queues a message, since adding to a
  // deque invalidates its iterators.
  batch.swap(inbound_);
  for (const Inbound& message : batch) sink.SendMessage(message.objectName, message.method, message.text);
}

void RecordingNativeLayer::QueueInbound(std::string objectName, std::string method, std::string text) {
  inbound_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

}  // namespace platform::headless
