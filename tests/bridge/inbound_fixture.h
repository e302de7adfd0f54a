#pragma once
// A started data store and the bridge on a headless engine, inbound messages
// delivered by name through the recording native layer, and stand-ins for the
// screens the bridge hands over to, each writing what it was asked into one log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "bridge/native_screens.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "tests/data/store_access.h"
#include "text/texts.h"

namespace game::testing {

namespace objects = native_objects;
namespace methods = native_methods;

using Log = std::vector<std::string>;

class FakeWaitScreen : public platform::Component, public MatchmakingWaitScreen {
 public:
  Log* log = nullptr;
  void PopupOn() override { log->push_back("PopupOn"); }
  void MatchingSuccess() override { log->push_back("MatchingSuccess"); }
  void MatchingFail() override { log->push_back("MatchingFail"); }
  void AIMatching() override { log->push_back("AIMatching"); }
};

class FakeResultScreen : public platform::Component, public VersusResultScreen {
 public:
  Log* log = nullptr;
  bool open = false;
  bool IsOpen() const override { return open; }
  void RecvOppRetry(int mapKind) override { log->push_back("RecvOppRetry " + std::to_string(mapKind)); }
  void OppLeft() override { log->push_back("OppLeft"); }
  void RetryButtonInter() override { log->push_back("RetryButtonInter"); }
};

class FakePlayScreen : public platform::Component, public VersusPlayScreen {
 public:
  Log* log = nullptr;
  FakeResultScreen* result = nullptr;  // the exits open it, as the real bar does
  void OppExit() override { Exit("OppExit"); }
  void MyExit() override { Exit("MyExit"); }
  void RaceStart() override { log->push_back("RaceStart"); }
  void ConnectionWait(bool mine, int secondsLeft) override {
    log->push_back(std::string("ConnectionWait ") + (mine ? "mine " : "opponent's ") + std::to_string(secondsLeft));
  }
  void ConnectionBack() override { log->push_back("ConnectionBack"); }

 private:
  void Exit(const char* step) {
    log->push_back(step);
    if (result != nullptr) result->open = true;
  }
};

class FakeRewardScreen : public platform::Component, public RewardResultScreen {
 public:
  Log* log = nullptr;
  void SetRewardObject(bool isSuccess, int amount) override {
    log->push_back(std::string(isSuccess ? "success " : "failure ") + std::to_string(amount));
  }
};

class FakeServiceNotice : public platform::Component, public ServiceNoticeScreen {
 public:
  Log* log = nullptr;
  void ShowNotice(TextKey, TextKey words, std::function<void()> afterClose) override {
    log->push_back(std::string(Text(words, 0)));
    if (afterClose) afterClose();
  }
};

class FakeSignInPanel : public platform::Component, public SignInPanel {
 public:
  Log* log = nullptr;
  void SignBtCheck() override { log->push_back("SignBtCheck"); }
};

class InboundTest : public ::testing::Test {
 protected:
  InboundTest() { game.RunFrames(1); }

  // Delivered the way the native layer does it: by object name, at the start of a frame.
  void Deliver(const std::string& method, const std::string& text = "") {
    game.native().QueueInbound(objects::kBridge, method, text);
    game.RunFrames(1);
  }
  template <typename Screen>
  Screen& AddScreen(const std::string& name) {
    Screen* screen = game.engine().CreateObject(name)->AddComponent<Screen>();
    screen->log = &log;
    return *screen;
  }
  // For a case to set up; expectations read store.progress().
  SavedProgress& Progress() { return StoreTestAccess::Progress(store); }
  // The gold in the save file on disk.
  std::string SavedGold() const {
    const std::string text = platform::ReadTextFile(store.saveFilePath()).value_or("");
    const std::size_t begin = text.find("<Gold>");
    const std::size_t end = text.find("</Gold>");
    if (begin == std::string::npos || end == std::string::npos) return "<none>";
    return text.substr(begin + 6, end - begin - 6);
  }

  platform::headless::HeadlessGame game;
  hNetworkMessage& bridge = hNetworkMessage::getInstance(game.engine());
  hDataManager& store = hDataManager::getInstance(game.engine());
  GameInPlay& played = CurrentGame(game.engine());
  Session& session = CurrentSession(game.engine());
  Log log;
};

}  // namespace game::testing
