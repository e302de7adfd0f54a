/*
 * Downloads one JSON text and stores the body unparsed, with at most one request alive: a new
 * fetch first cancels the earlier one through the shared request id.
 */
#include "promo/json_loader.h"

#include "bridge/native_protocol.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/url.h"

namespace game {
namespace {
constexpr const char* kArea = "promo";
}  // namespace

void JSONLoader::Awake() {
  RegisterMessage(native_methods::kPush_Start, [this](const std::string&) { Fetch(); });
}

// The answer handler holds this, so a request must not outlive the component.
void JSONLoader::OnDestroy() { engine().http().Cancel(request_); }

void JSONLoader::Fetch() {
  const std::string server = engine().native().ContentServer();
  if (server.empty()) return;
  if (!platform::IsWebAddress(server)) {
    engine().log().Warning(kArea, "the content server is no http or https address: " + server);
    return;
  }
  engine().http().Cancel(request_);
  request_ = engine().http().Get(server + kTopicPath, limits, [this](const platform::HttpResponse& response) {
    // An empty body counts as failed too, so the copy from an earlier fetch stays.
    if (!response.ok || response.body.empty()) {
      engine().log().Warning(kArea, "the topic list did not load (" + (response.ok ? "empty" : response.error) + ")");
      return;
    }
    platform::WriteFileOrWarn(engine().paths().cacheDir / kCacheFile, response.body, engine().log(), kArea);
  });
}

}  // namespace game
