/*
 * Runs HTTP GET requests side by side on one libcurl multi handle, moving them forward only when
 * Poll is called. Get files a Transfer under a new id, and Write fills its body as data comes in.
 * Finish turns a completed transfer into a response and removes it. Callbacks are called from Poll
 * alone, so even a request refused at once is answered there and not inside Get.
 */
#include "platform/curl/curl_http_client.h"

#include <curl/curl.h>

#include <utility>

#include "platform/url.h"

namespace platform {
namespace {

CURL* Easy(void* handle) { return static_cast<CURL*>(handle); }
CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

constexpr long kConnectMilliseconds = 5000;

}  // namespace

CurlHttpClient::CurlHttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  // Each easy handle must leave the multi handle before either is freed. Requests still open are
  // dropped without calling their callbacks.
  for (auto& [id, transfer] : transfers_) {
    if (transfer.easy == nullptr) continue;
    curl_multi_remove_handle(Multi(multi_), Easy(transfer.easy));
    curl_easy_cleanup(Easy(transfer.easy));
  }
  curl_multi_cleanup(Multi(multi_));
  curl_global_cleanup();
}

std::size_t CurlHttpClient::Write(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // With a limit of 100 and 90 bytes held, a chunk of 20 makes 110 and is refused whole. Returning
  // fewer bytes than were offered makes libcurl fail the transfer, and `tooLarge` tells Finish
  // why.
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // stops the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

int CurlHttpClient::Get(const std::string& url, const HttpLimits& limits, Done done) {
  const int id = nextId_++;
  Transfer& transfer = transfers_[id];
  transfer.done = std::move(done);
  transfer.maxBytes = limits.maxBytes;
  CURL* easy = IsWebAddress(url) && multi_ != nullptr ? curl_easy_init() : nullptr;
  if (easy == nullptr) {
    transfer.refused = IsWebAddress(url) ? "the transfer could not start" : "not an http or https address";
    return id;
  }
  transfer.easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * 1000.0));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectMilliseconds);
  // Lets libcurl refuse a file whose announced size is over the limit; Write counts the bytes that
  // really arrive.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Brindleton");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpClient::Write);
  // libcurl keeps this address for the whole transfer. That works because a std::map does not move
  // its entries when others are added or erased.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  // The id travels inside the pointer value, and Poll casts it back to find the transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
  curl_multi_add_handle(Multi(multi_), easy);
  return id;
}

void CurlHttpClient::Cancel(int id) {
  const auto found = transfers_.find(id);
  if (found == transfers_.end()) return;
  if (found->second.easy != nullptr) {
    curl_multi_remove_handle(Multi(multi_), Easy(found->second.easy));
    curl_easy_cleanup(Easy(found->second.easy));
  }
  transfers_.erase(found);
}

void CurlHttpClient::Finish(int id, int code, std::vector<std::pair<Done, HttpResponse>>& finished) {
  const auto found = transfers_.find(id);
  if (found == transfers_.end()) return;
  Transfer& transfer = found->second;
  HttpResponse response;
  if (!transfer.refused.empty()) {
    response.error = transfer.refused;
  } else {
    curl_easy_getinfo(Easy(transfer.easy), CURLINFO_RESPONSE_CODE, &response.status);
    // Tested before the general error, since a transfer stopped by Write would otherwise be
    // reported only as a failed write.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      response.error = "larger than " + std::to_string(transfer.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      response.error = curl_easy_strerror(static_cast<CURLcode>(code));
    } else if (response.status < 200 || response.status > 299) {
      response.error = "HTTP status " + std::to_string(response.status);
    } else {
      response.ok = true;
      response.body = std::move(transfer.body);
    }
    curl_multi_remove_handle(Multi(multi_), Easy(transfer.easy));
    curl_easy_cleanup(Easy(transfer.easy));
  }
  finished.emplace_back(std::move(transfer.done), std::move(response));
  transfers_.erase(found);
}

void CurlHttpClient::Poll() {
  if (transfers_.empty()) return;
  std::vector<std::pair<Done, HttpResponse>> finished;
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    // Steps on before Finish, which erases the entry and would leave `it` invalid.
    const int id = (it++)->first;
    if (!transfers_.at(id).refused.empty()) Finish(id, CURLE_OK, finished);
  }
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* data = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &data);
    // The result is read out before Finish removes the easy handle, after which `message` may no
    // longer be used.
    Finish(static_cast<int>(reinterpret_cast<std::intptr_t>(data)), message->data.result, finished);
  }
  // After the bookkeeping: an answer may start new requests or cancel others.
  for (auto& [done, response] : finished) done(std::move(response));
}

}  // namespace platform
