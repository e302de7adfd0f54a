#pragma once
// A TCP relay in front of a local broker whose connections a test cuts, as a
// network drop does: no goodbye reaches the broker, so it sends the last will.

#include <atomic>
#include <thread>

namespace game::testing {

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
