/*
 * Answers HTTP requests on the loopback interface with what a test has registered, and counts them
 * by path. One thread accepts connections and starts another for each, so a stalled answer does
 * not hold up the rest. The answers and counts are shared with the test's thread under one mutex,
 * and the stop flag ends the waiting loops.
 */
#include "tests/promo/test_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace game::testing {
namespace {

// Also bounds how long a waiting thread takes to notice the stop flag.
constexpr int kPollMilliseconds = 20;

void SendAll(int socket, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
    // connection into an error return instead of a signal that would end the test program.
    const ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the client gave up (a size limit): fine
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

TestHttpServer::TestHttpServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back for Url.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 64) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("no loopback socket for the test server");
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { Accept(); });
}

TestHttpServer::~TestHttpServer() {
  stopping_ = true;
  // The acceptor is joined first because it adds to connections_; only then can the list be walked
  // without it changing.
  acceptor_.join();
  for (std::thread& connection : connections_) connection.join();
  ::close(listener_);
}

std::string TestHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHttpServer::Serve(const std::string& path, Answer answer) {
  const std::lock_guard lock(mutex_);
  answers_[path] = std::move(answer);
}

int TestHttpServer::Requests(const std::string& path) {
  const std::lock_guard lock(mutex_);
  return requests_[path];
}

void TestHttpServer::Accept() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const int socket = ::accept(listener_, nullptr, nullptr);
    if (socket < 0) continue;
    connections_.emplace_back([this, socket] { Handle(socket); });
  }
}

void TestHttpServer::Handle(int socket) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
    pollfd waiting{socket, POLLIN, 0};
    if (::poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // For "GET /a HTTP/1.1" the path starts at 4 and ends before the next space, giving "/a".
  const std::size_t start = request.find(' ') + 1;
  const std::string path = request.substr(start, request.find(' ', start) - start);
  Answer answer{404, "not here", {}, false};
  {
    const std::lock_guard lock(mutex_);
    // Counted before the answer is looked up, so unknown and stalled paths count too. The answer
    // is copied so that sending happens without the lock.
    ++requests_[path];
    if (const auto found = answers_.find(path); found != answers_.end()) answer = found->second;
  }
  while (answer.stall && !stopping_) ::usleep(kPollMilliseconds * 1000);
  if (!answer.stall) {
    std::string head = "HTTP/1.0 " + std::to_string(answer.status) +
                       " X\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\n";
    if (!answer.location.empty()) head += "Location: " + answer.location + "\r\n";
    SendAll(socket, head + "\r\n" + answer.body);
  }
  ::close(socket);
}

}  // namespace game::testing
