/*
 * Relays bytes between clients and a local port on a background thread. The test's thread steers
 * it through atomic flags alone, which the loop reads between polls, so the connection list needs
 * no lock.
 */
#include "tests/native/tcp_relay.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <vector>

#include "tools/lib/local_broker.h"

namespace game::testing {

TcpRelay::TcpRelay(int targetPort) : targetPort_(targetPort) {
  listener_ = tools::ListenLocal(port_);
  thread_ = std::thread([this] { Run(); });
}

TcpRelay::~TcpRelay() {
  stopping_ = true;
  // The thread is joined before the listener closes, since the loop still polls and accepts on it.
  thread_.join();
  close(listener_);
}

void TcpRelay::Cut() {
  // The loop clears the flag after closing the pairs, so once Cut returns they are closed.
  cutting_ = true;
  while (cutting_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// One thread: accepts, and copies both ways between each pair.
void TcpRelay::Run() {
  std::vector<std::array<int, 2>> pairs;
  std::vector<pollfd> polls;
  std::array<char, 4096> buffer{};
  auto closePair = [](const std::array<int, 2>& pair) {
    close(pair[0]);
    close(pair[1]);
  };
  while (!stopping_) {
    if (cutting_) {
      for (const auto& pair : pairs) closePair(pair);
      pairs.clear();
      cutting_ = false;
    }
    polls.assign(1, pollfd{listener_, POLLIN, 0});
    for (const auto& pair : pairs) {
      polls.push_back({pair[0], POLLIN, 0});
      polls.push_back({pair[1], POLLIN, 0});
    }
    // The 5 ms limit bounds how long an idle loop takes to notice a flag.
    if (poll(polls.data(), polls.size(), 5) <= 0) continue;
    if ((polls[0].revents & POLLIN) != 0) {
      const int client = accept(listener_, nullptr, nullptr);
      const int upstream = refusing_ ? -1 : tools::ConnectLocal(targetPort_);
      if (upstream < 0) {
        close(client);
      } else {
        pairs.push_back({client, upstream});
      }
    }
    std::vector<std::size_t> finished;
    // Slot 0 is the listener and each pair takes the next two: slots 3 and 4 both give pair 1. A
    // pair accepted in this round has no slot yet and is polled in the next.
    for (std::size_t index = 1; index < polls.size(); ++index) {
      if (polls[index].revents == 0) continue;
      const std::size_t pair = (index - 1) / 2;
      const int from = polls[index].fd;
      const int to = pairs[pair][from == pairs[pair][0] ? 1 : 0];
      const ssize_t read = recv(from, buffer.data(), buffer.size(), 0);
      if (read <= 0 || send(to, buffer.data(), static_cast<std::size_t>(read), MSG_NOSIGNAL) != read) {
        finished.push_back(pair);
      }
    }
    // A pair can be listed twice, once for each end. Marking it with -1 keeps its descriptors from
    // being closed again.
    for (auto at = finished.rbegin(); at != finished.rend(); ++at) {
      if (*at >= pairs.size() || pairs[*at][0] < 0) continue;
      closePair(pairs[*at]);
      pairs[*at] = {-1, -1};
    }
    std::erase_if(pairs, [](const std::array<int, 2>& pair) { return pair[0] < 0; });
  }
  for (const auto& pair : pairs) closePair(pair);
}

}  // namespace game::testing
