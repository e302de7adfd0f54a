#pragma once
// The game's window onto the device's native services (store, adverts,
// sign-in, matchmaking, cloud saves, links). Outbound calls are plain texts;
// inbound replies are delivered between frames as named messages.

#include <string>

namespace platform {

// Where inbound native messages go: an object name, a method, one text.
class InboundSink {
 public:
  virtual ~InboundSink() = default;
  virtual bool SendMessage(const std::string& objectName, const std::string& method, const std::string& text) = 0;
};

class NativeLayer {
 public:
  virtual ~NativeLayer() = default;
  virtual void GetCSMessage(const std::string& text) = 0;
  virtual void mySavedGameSave(const std::string& text) = 0;
  virtual std::string getDeviceUuid() = 0;
  virtual std::string GetNetworkCountryIso() = 0;
  // The consent server's address (the information page lies under it); empty
  // when none is set.
  virtual std::string ConsentServer() { return {}; }
  // The content server of the push topic list; empty when none is set.
  virtual std::string ContentServer() { return {}; }
  // Called at the start of every frame to hand over inbound messages.
  virtual void DeliverInbound(InboundSink& sink) = 0;
  // The real seconds of the frame about to run, just before DeliverInbound,
  // for a layer whose answers take time.
  virtual void AdvanceTime(double /*realSeconds*/) {}
  // The app went to the background (window minimised) or came back.
  virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace platform
