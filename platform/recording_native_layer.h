#pragma once
// A native layer that only keeps what the game sent: the stand-in when there
// is no device behind the game (tests, tools, a window without one). Inbound
// messages queued on it arrive at the start of the next frame, as the real
// native layer's do.

#include <deque>
#include <string>
#include <vector>

#include "platform/native_layer.h"

namespace platform {

class RecordingNativeLayer : public NativeLayer {
 public:
  void GetCSMessage(const std::string& text) override { messages.push_back(text); }
  void mySavedGameSave(const std::string& text) override { savedGames.push_back(text); }
  std::string getDeviceUuid() override { return deviceUuid; }
  std::string GetNetworkCountryIso() override { return networkCountry; }
  std::string ConsentServer() override { return consentServer; }
  std::string ContentServer() override { return contentServer; }
  void DeliverInbound(InboundSink& sink) override;

  void QueueInbound(std::string objectName, std::string method, std::string text);

  std::vector<std::string> messages;
  std::vector<std::string> savedGames;
  std::string deviceUuid = "00000000-0000-4000-8000-000000000000";
  std::string networkCountry = "us";
  std::string consentServer;
  std::string contentServer;

 private:
  struct Inbound {
    std::string objectName, method, text;
  };
  std::deque<Inbound> inbound_;
};

}  // namespace platform
