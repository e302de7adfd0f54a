#pragma once
// A small HTTP/1.0 server on 127.0.0.1 for the catalogue tests: a thread
// on a free loopback port, answering GETs from a table of paths. A path can
// stall (the answer never comes until the server stops) or redirect.
// Started and stopped by the test itself.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game::testing {

class TestHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::string location;  // a redirect's target
    bool stall = false;
  };

  TestHttpServer();
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  // "http://127.0.0.1:PORT" + path.
  std::string Url(const std::string& path) const;
  void Serve(const std::string& path, Answer answer);
  void Serve(const std::string& path, std::string body) { Serve(path, Answer{200, std::move(body), {}, false}); }
  // How often a path was asked for.
  int Requests(const std::string& path);

 private:
  void Accept();
  void Handle(int socket);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> requests_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace game::testing
