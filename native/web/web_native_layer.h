#pragma once
// The page's native layer: the game's outbound messages go to the page's
// JavaScript (web/native_layer.js), which answers with the same messages the
// desktop layer sends; answers wait in the desktop's reply queue for a frame.

#include <string>

#include "native/reply_queue.h"
#include "platform/log.h"
#include "platform/native_layer.h"

namespace game {

class WebNativeLayer : public platform::NativeLayer {
 public:
  explicit WebNativeLayer(platform::Log& log);
  ~WebNativeLayer() override;
  WebNativeLayer(const WebNativeLayer&) = delete;
  WebNativeLayer& operator=(const WebNativeLayer&) = delete;

  void GetCSMessage(const std::string& text) override;
  void mySavedGameSave(const std::string& text) override;
  std::string getDeviceUuid() override;
  std::string GetNetworkCountryIso() override;
  void DeliverInbound(platform::InboundSink& sink) override;
  void AdvanceTime(double realSeconds) override { replies_.Advance(realSeconds); }
  void OnApplicationPause(bool paused) override;

  // From the page: one message for the game; a held one waits until its object exists.
  void Receive(std::string objectName, std::string method, std::string text, bool holdUntilReceived);

 private:
  ReplyQueue replies_;
};

}  // namespace game
