#pragma once
// HttpClient on libcurl's multi interface: transfers advance in Poll, which
// never waits. Refused before any transfer: addresses that are not http or
// https. Enforced during one: the size limit (the body is cut off and the
// request fails), the time limit, the redirect limit, and http/https for
// every redirect.

#include <map>
#include <string>
#include <vector>

#include "platform/http.h"

namespace platform {

class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  int Get(const std::string& url, const HttpLimits& limits, Done done) override;
  void Cancel(int id) override;
  void Poll() override;

 private:
  struct Transfer {
    void* easy = nullptr;  // CURL*
    Done done;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::string refused;  // set when refused before starting
  };
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* transfer);
  void Finish(int id, int code, std::vector<std::pair<Done, HttpResponse>>& finished);

  void* multi_ = nullptr;  // CURLM*
  std::map<int, Transfer> transfers_;
  int nextId_ = 1;
};

}  // namespace platform
