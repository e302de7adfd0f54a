#pragma once
// HTTP GET that never blocks the frame loop: a request is started, advanced
// by Poll once a frame, and its answer handed back from Poll on the main
// thread. Only http and https addresses are fetched, within limits on size,
// time and redirects.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct HttpLimits {
  std::size_t maxBytes = std::size_t{1} << 20;
  double timeoutSeconds = 20.0;
  int maxRedirects = 3;
};

struct HttpResponse {
  bool ok = false;  // a 2xx answer within the limits
  long status = 0;
  std::string body;
  std::string error;  // what went wrong, for the log
};

class HttpClient {
 public:
  using Done = std::function<void(HttpResponse)>;
  virtual ~HttpClient() = default;
  // `done` runs from a later Poll, never inside Get. Returns the request's id.
  virtual int Get(const std::string& url, const HttpLimits& limits, Done done) = 0;
  // Drops the request; its `done` never runs.
  virtual void Cancel(int id) = 0;
  // Advances every transfer without waiting and hands over the finished ones.
  virtual void Poll() = 0;
};

// The client of a program without network access: every request fails.
class NoHttpClient : public HttpClient {
 public:
  int Get(const std::string& url, const HttpLimits& limits, Done done) override;
  void Cancel(int id) override;
  void Poll() override;

 private:
  struct Pending {
    int id;
    Done done;
  };
  std::vector<Pending> pending_;
  int nextId_ = 1;
};

}  // namespace platform
