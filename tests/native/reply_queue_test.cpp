/*
 * Pins down when ReplyQueue lets replies go and in what order. Schedule takes a delay in seconds,
 * Advance moves the queue's clock, and DeliverDue hands what is due to a sink that records it, so
 * the tests can compare the recorded list with the expected one.
 */
#include "native/reply_queue.h"

#include <gmock/gmock.h>

#include "platform/headless/headless_services.h"
#include "platform/recording_log.h"
#include "tests/native/desktop_fixture.h"

namespace game::testing {
namespace {

NativeReply To(const char* method, int group = ReplyQueue::kNoGroup) {
  return {objects::kBridge, method, "", false, group};
}

TEST(ReplyQueueTest, RepliesGoOutByTimeThenInTheOrderTheyWereMade) {
  platform::RecordingLog log;
  ReplyQueue queue(log);
  RecordingSink sink;
  queue.Schedule(2.0, To("late"));
  queue.Schedule(1.0, To("first"));
  queue.Schedule(1.0, To("second"));
  // A negative delay counts as due already, so this goes out before any Advance.
  queue.Schedule(-5.0, To("now"));
  queue.DeliverDue(sink);
  EXPECT_EQ(sink.received, (std::vector<std::string>{Delivered(objects::kBridge, "now")}));
  // Eighty frames of 0.025 make exactly the 2.0 seconds that "late" waits for.
  for (int frame = 0; frame < 80; ++frame) {
    queue.Advance(0.025);
    queue.DeliverDue(sink);
  }
  EXPECT_EQ(sink.received,
            (std::vector<std::string>{Delivered(objects::kBridge, "now"), Delivered(objects::kBridge, "first"),
                                      Delivered(objects::kBridge, "second"), Delivered(objects::kBridge, "late")}));
}

TEST(ReplyQueueTest, CancelDropsOnlyItsGroup) {
  platform::RecordingLog log;
  ReplyQueue queue(log);
  RecordingSink sink;
  queue.Schedule(1.0, To("matchmaking", 1));
  // This reply has no group, so it survives although it falls due at the same moment as the
  // cancelled one.
  queue.Schedule(1.0, To("purchase"));
  queue.CancelGroup(1);
  queue.Advance(1.0);
  queue.DeliverDue(sink);
  EXPECT_EQ(sink.received, (std::vector<std::string>{Delivered(objects::kBridge, "purchase")}));
}

// A receiver that asks again while its answer is being delivered, as a screen may.
class AskingAgainSink : public RecordingSink {
 public:
  explicit AskingAgainSink(ReplyQueue& queue) : queue_(queue) {}
  bool SendMessage(const std::string& objectName, const std::string& method, const std::string& text) override {
    // With no delay this is due at once, so a queue that kept draining new entries would never
    // finish its pass.
    queue_.Schedule(0.0, To("again"));
    return RecordingSink::SendMessage(objectName, method, text);
  }

 private:
  ReplyQueue& queue_;
};

TEST(ReplyQueueTest, RepliesMadeWhileDeliveringWaitForTheNextFrame) {
  platform::RecordingLog log;
  ReplyQueue queue(log);
  AskingAgainSink sink(queue);
  queue.Schedule(0.0, To("answer"));
  queue.DeliverDue(sink);
  EXPECT_EQ(sink.received, (std::vector<std::string>{Delivered(objects::kBridge, "answer")}));
  queue.DeliverDue(sink);
  // The second pass delivers one "again", whose own follow-up waits in turn, hence two and not
  // more.
  EXPECT_EQ(sink.received.size(), 2u);
}

TEST(ReplyQueueTest, OnlyHeldRepliesWaitForTheirObject) {
  platform::RecordingLog log;
  ReplyQueue queue(log);
  RecordingSink sink;
  // The object is missing for the first pass only. The reply with the true flag is kept and goes
  // out in the second; the third shows that it is not sent twice.
  sink.absent = {objects::kBridge};
  queue.Schedule(0.0, {objects::kBridge, "told", "", true, ReplyQueue::kNoGroup});
  queue.Schedule(0.0, To("answered"));
  queue.DeliverDue(sink);
  sink.absent.clear();
  queue.DeliverDue(sink);
  queue.DeliverDue(sink);
  EXPECT_EQ(sink.received, (std::vector<std::string>{Delivered(objects::kBridge, "told")}));
  EXPECT_THAT(log.Formatted(), ::testing::ElementsAre("info native: no receiver for hNetworkMessage.answered; the "
                                                      "answer is dropped"));
}

}  // namespace
}  // namespace game::testing
