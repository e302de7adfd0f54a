#pragma once
// A mosquitto of the test's own on 127.0.0.1 and a free port, with a config
// the test writes, stopped at the end; and a TCP relay in front of it whose
// connections a test cuts, as a network drop does, without a goodbye.

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/native/desktop_fixture.h"

namespace game::testing {

// The mosquitto program, or an empty path when it is not installed.
std::filesystem::path MosquittoProgram();
int FreePort();
// Waits (a few seconds at most) until the port takes a connection.
bool PortAnswers(int port);

class TestBroker {
 public:
  // Check started(): a broker that did not start says why in error().
  TestBroker();
  ~TestBroker();
  TestBroker(const TestBroker&) = delete;
  TestBroker& operator=(const TestBroker&) = delete;

  bool started() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  int port() const { return port_; }
  // Stops it and starts it again on the same port.
  bool Restart();

 private:
  bool Start();
  void Stop();
  TemporaryFolder folder_;
  int port_ = 0;
  pid_t pid_ = -1;
  std::string error_;
};

class TcpRelay {
 public:
  explicit TcpRelay(int targetPort);
  ~TcpRelay();
  TcpRelay(const TcpRelay&) = delete;
  TcpRelay& operator=(const TcpRelay&) = delete;

  int port() const { return port_; }
  // Closes every relayed connection at once.
  void Cut();
  // While refusing, a new connection is closed as soon as it comes.
  void Refuse(bool refuse) { refusing_ = refuse; }

 private:
  void Run();
  int targetPort_;
  int port_ = 0;
  int listener_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> refusing_{false};
  std::atomic<bool> cutting_{false};
  std::thread thread_;
};

}  // namespace game::testing
