/*
 * Posts JSON and keeps a copy of the latest request until its answer arrives.
 */
#include "core/web/rest_request_manager.h"

#include "platform/base/launch.h"
#include "platform/data/strings.h"

namespace Quindle {

RestRequestManager& RestRequestManager::Instance() { return PerLaunch<RestRequestManager>(); }

void RestRequestManager::HttpPostReuest(const std::string& url, const std::string& jsonPayload,
                                        std::function<void(bool)> callback) {
  std::string body;
  // Decoding first makes a multi-byte character a single "?" instead of one for each byte.
  for (const char32_t point : DecodeUtf8(jsonPayload)) body += point < 0x80 ? static_cast<char>(point) : '?';
  postReqObj = HttpRequest{.url = url, .body = std::move(body), .contentType = "application/json"};
  Http::Send(*postReqObj, [this, post = ++m_posts, callback = std::move(callback)](const HttpResponse& response) {
    // If post 2 starts before post 1 ends, the answer to 1 finds `m_posts` at 2 and leaves the
    // newer request in place.
    if (post == m_posts) postReqObj.reset();
    if (callback) callback(response.Failed());
  });
}

}  // namespace Quindle
