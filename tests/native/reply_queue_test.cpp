#include "native/reply_queue.h"

#include <gmock/gmock.h>

#include "platform/headless/headless_services.h"
#include "tests/native/desktop_fixture.h"

namespace game::testing {
namespace {

NativeReply To(const char* method, int group = ReplyQueue::kNoGroup) {
  return {"hNetworkMessage", method, "", false, group};
}

TEST(ReplyQueueTest, RepliesGoOutByTimeThenInTheOrderTheyWereMade) {
  platform::headless::RecordingLog log;
  ReplyQueue queue(log);
  RecordingSink sink;
  queue.Schedule(2.0, To("late"));
  queue.Schedule(1.0, To("first"));
  queue.Schedule(1.0, To("second"));
  queue.Schedule(-5.0, To("now"));
  queue.DeliverDue(sink);
  EXPECT_EQ(sink.received, (std::vector<std::string>{"hNetworkMessage now"}));
  for (int frame = 0; frame < 80; ++frame) {
    queue.Advance(0.025);
    queue.DeliverDue(sink);
  }
  EXPECT_EQ(sink.received, (std::vector<std::string>{"hNetworkMessage now", "hNetworkMessage first",
                                                     "hNetworkMessage second", "hNetworkMessage late"}));
}

TEST(ReplyQueueTest, CancelDropsOnlyItsGroup) {
  platform::headless::RecordingLog log;
  ReplyQueue queue(log);
  RecordingSink sink;
  queue.Schedule(1.0, To("matchmaking", 1));
  queue.Schedule(1.0, To("purchase"));
  queue.CancelGroup(1);
  queue.Advance(1.0);
  queue.DeliverDue(sink);
  EXPECT_EQ(sink.received, (std::vector<std::string>{"hNetworkMessage purchase"}));
}

// A receiver that asks again while its answer is being delivered, as a screen may.
class AskingAgainSink : public RecordingSink {
 public:
  explicit AskingAgainSink(ReplyQueue& queue) : queue_(queue) {}
  bool SendMessage(const std::string& objectName, const std::string& method, const std::string& text) override {
    queue_.Schedule(0.0, To("again"));
    return RecordingSink::SendMessage(objectName, method, text);
  }

 private:
  ReplyQueue& queue_;
};

TEST(ReplyQueueTest, RepliesMadeWhileDeliveringWaitForTheNextFrame) {
  platform::headless::RecordingLog log;
  ReplyQueue queue(log);
  AskingAgainSink sink(queue);
  queue.Schedule(0.0, To("answer"));
  queue.DeliverDue(sink);
  EXPECT_EQ(sink.received, (std::vector<std::string>{"hNetworkMessage answer"}));
  queue.DeliverDue(sink);
  EXPECT_EQ(sink.received.size(), 2u);
}

TEST(ReplyQueueTest, OnlyHeldRepliesWaitForTheirObject) {
  platform::headless::RecordingLog log;
  ReplyQueue queue(log);
  RecordingSink sink;
  sink.absent = {"hNetworkMessage"};
  queue.Schedule(0.0, {"hNetworkMessage", "told", "", true, ReplyQueue::kNoGroup});
  queue.Schedule(0.0, To("answered"));
  queue.DeliverDue(sink);
  sink.absent.clear();
  queue.DeliverDue(sink);
  queue.DeliverDue(sink);
  EXPECT_EQ(sink.received, (std::vector<std::string>{"hNetworkMessage told"}));
  EXPECT_THAT(log.Formatted(), ::testing::ElementsAre("info native: no receiver for hNetworkMessage.answered; the "
                                                      "answer is dropped"));
}

}  // namespace
}  // namespace game::testing
