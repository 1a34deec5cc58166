// Posts JSON to an address without reading the answer. One object for each launch.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/net/http.h"

namespace Quindle {

class RestRequestManager {
 public:
  static RestRequestManager& Instance();

  // The payload goes as ASCII: any other character becomes "?". The callback hears whether the post failed.
  void HttpPostReuest(const std::string& url, const std::string& jsonPayload,
                      std::function<void(bool failed)> callback);
  // The latest post while it is under way, else none.
  const std::optional<HttpRequest>& PostReqObj() const { return postReqObj; }

 private:
  std::optional<HttpRequest> postReqObj;
  // Tells the latest post from an earlier one that ends after it was made.
  std::uint64_t m_posts = 0;
};

}  // namespace Quindle
