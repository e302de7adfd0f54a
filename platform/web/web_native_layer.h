#pragma once
// The page's native layer: the game's outbound messages go to the page's
// JavaScript (web/native_layer.js), which answers with the same messages the
// desktop layer sends; answers wait in a queue for the next frame.

#include <deque>
#include <string>

#include "platform/native_layer.h"

namespace platform::web {

class WebNativeLayer : public NativeLayer {
 public:
  WebNativeLayer();
  ~WebNativeLayer() override;
  WebNativeLayer(const WebNativeLayer&) = delete;
  WebNativeLayer& operator=(const WebNativeLayer&) = delete;

  void GetCSMessage(const std::string& text) override;
  void mySavedGameSave(const std::string& text) override;
  std::string getDeviceUuid() override;
  std::string GetNetworkCountryIso() override;
  void DeliverInbound(InboundSink& sink) override;
  void OnApplicationPause(bool paused) override;

  // From the page: one message for the game.
  void Receive(std::string objectName, std::string method, std::string text);

 private:
  struct Message {
    std::string objectName;
    std::string method;
    std::string text;
  };
  std::deque<Message> inbound_;
};

}  // namespace platform::web
