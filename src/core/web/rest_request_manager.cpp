#include "core/web/rest_request_manager.h"

#include "platform/data/strings.h"
#include "platform/net/http.h"

namespace Quindle {

void RestRequestManager::HttpPostReuest(const std::string& url, const std::string& jsonPayload,
                                        std::function<void(bool)> callback) {
  std::string body;
  for (const char32_t point : DecodeUtf8(jsonPayload)) body += point < 0x80 ? static_cast<char>(point) : '?';
  Http::Send({.url = url, .body = std::move(body), .contentType = "application/json"},
             [callback = std::move(callback)](const HttpResponse& response) { callback(response.Failed()); });
}

}  // namespace Quindle
