/*
 * Holds requests until the next Poll, which answers them with an error; a Cancel before then drops
 * the request.
 */
#include "platform/http.h"

#include <algorithm>
#include <utility>

namespace platform {

int NoHttpClient::Get(const std::string& /*url*/, const HttpLimits& /*limits*/, Done done) {
  pending_.push_back({nextId_, std::move(done)});
  return nextId_++;
}

void NoHttpClient::Cancel(int id) {
  std::erase_if(pending_, [id](const Pending& pending) { return pending.id == id; });
}

void NoHttpClient::Poll() {
  std::vector<Pending> finished;
  // Empties the queue first, so a done that calls Get waits for the next Poll.
  finished.swap(pending_);
  for (Pending& pending : finished) {
    HttpResponse response;
    response.error = "no network in this program";
    pending.done(std::move(response));
  }
}

}  // namespace platform
