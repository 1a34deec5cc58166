// HTTP and HTTPS requests that never block a frame. Each is answered exactly once, on the main thread, in a later
// frame; those still under way when the launch ends are dropped. Without reachability every request fails.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quindle {

struct HttpRequest {
  std::string url;
  // With a body the request is a POST, else a GET.
  std::optional<std::string> body = {};
  std::string contentType = "application/json";
  float timeoutSeconds = 30;
};

struct HttpResponse {
  // 0 when no answer came.
  int status = 0;
  std::string body = {};
  // Set for a network error and for an error status.
  std::string error = {};

  bool Failed() const { return !error.empty(); }
};

// The response is the callback's own, to keep or take apart.
using HttpCallback = std::function<void(HttpResponse)>;

namespace Http {

bool IsWebAddress(std::string_view url);

void Send(HttpRequest request, HttpCallback callback);
void Get(std::string url, HttpCallback callback);

// From now on a request for an address that begins with `prefix` goes to `handler`, with the rest of the address.
void Route(std::string prefix, std::function<void(const std::string& rest, HttpCallback)> handler);

}  // namespace Http
}  // namespace Quindle
