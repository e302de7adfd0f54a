#include "platform/recording_native_layer.h"

namespace platform {

void RecordingNativeLayer::DeliverInbound(InboundSink& sink) {
  // A frame without messages allocates nothing (an empty deque does).
  if (inbound_.empty()) return;
  // Messages queued while delivering wait for the next frame.
  std::deque<Inbound> batch;
  batch.swap(inbound_);
  for (const Inbound& message : batch) sink.SendMessage(message.objectName, message.method, message.text);
}

void RecordingNativeLayer::QueueInbound(std::string objectName, std::string method, std::string text) {
  inbound_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

}  // namespace platform
