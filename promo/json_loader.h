#pragma once
// Fetches the push topic list from the content server when its scene starts
// and again on Push_Start, and hands it to the native push-notification layer
// as "topic_push.json" in the cache folder. No content server: nothing.

#include "platform/component.h"
#include "platform/http.h"

namespace game {

class JSONLoader : public platform::Component {
 public:
  static constexpr const char* kTopicPath = "/Firebase_Topic_Push/firebase_topic_push.json";
  static constexpr const char* kCacheFile = "topic_push.json";

  void Fetch();

  platform::HttpLimits limits{std::size_t{256} << 10, 20.0, 3};

 protected:
  void Awake() override;
  void Start() override { Fetch(); }
  void OnDestroy() override;

 private:
  int request_ = 0;
};

}  // namespace game
