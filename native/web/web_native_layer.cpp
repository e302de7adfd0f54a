#include "native/web/web_native_layer.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

namespace game {
namespace {

// The page's layer is one at a time: it is the page.
WebNativeLayer* gLayer = nullptr;

// clang-format off
EM_JS(void, PageRequest, (const char* text), { Module.brindletonNative.request(UTF8ToString(text)); });
EM_JS(void, PageSavedGame, (const char* text), { Module.brindletonNative.saveCloudCopy(UTF8ToString(text)); });
EM_JS(void, PagePause, (int paused), { Module.brindletonNative.pause(paused !== 0); });
EM_JS(void, PageStart, (), { Module.brindletonNative.start(); });
EM_JS(char*, PageText, (const char* name), {
  var text = String(Module.brindletonNative[UTF8ToString(name)]());
  var size = lengthBytesUTF8(text) + 1;
  var memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});
// clang-format on

std::string AskPage(const char* name) {
  char* text = PageText(name);
  std::string copy(text);
  std::free(text);
  return copy;
}

}  // namespace

// The page's first words (language, country, prices) come now, as a phone's layer sends them at start.
WebNativeLayer::WebNativeLayer(platform::Log& log) : replies_(log) {
  gLayer = this;
  PageStart();
}
WebNativeLayer::~WebNativeLayer() { gLayer = nullptr; }

void WebNativeLayer::GetCSMessage(const std::string& text) { PageRequest(text.c_str()); }
void WebNativeLayer::mySavedGameSave(const std::string& text) { PageSavedGame(text.c_str()); }
std::string WebNativeLayer::getDeviceUuid() { return AskPage("deviceIdentifier"); }
std::string WebNativeLayer::GetNetworkCountryIso() { return AskPage("country"); }
void WebNativeLayer::OnApplicationPause(bool paused) { PagePause(paused ? 1 : 0); }

void WebNativeLayer::Receive(std::string objectName, std::string method, std::string text, bool holdUntilReceived) {
  replies_.Schedule(0.0, NativeReply{std::move(objectName), std::move(method), std::move(text), holdUntilReceived,
                                     ReplyQueue::kNoGroup});
}

void WebNativeLayer::DeliverInbound(platform::InboundSink& sink) { replies_.DeliverDue(sink); }

}  // namespace game

// The page's way in: web/native_layer.js calls it for every answer.
extern "C" EMSCRIPTEN_KEEPALIVE void brindleton_native_message(const char* objectName, const char* method,
                                                               const char* text, int holdUntilReceived) {
  if (game::gLayer != nullptr) game::gLayer->Receive(objectName, method, text, holdUntilReceived != 0);
}
