/*
 * Sends web requests without blocking, using libcurl's multi interface on the main thread. Send
 * turns a request away, hands it to a handler registered with Route, or starts a Transfer that
 * Transfers polls until it is done. On all these paths the answer goes through AnswerLater, so a
 * callback does not run inside the call that sent the request.
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include <map>
#include <memory>

#include "platform/base/launch.h"
#include "platform/base/main_thread.h"
#include "platform/data/strings.h"
#include "platform/device/device.h"

namespace Quindle {
namespace {

constexpr std::size_t MAX_BODY_BYTES = 64 << 20;

void AnswerLater(HttpCallback callback, HttpResponse response) {
  MainThread::Post(
      [callback = std::move(callback), response = std::move(response)]() mutable { callback(std::move(response)); });
}

// One request and the curl handle that carries it. Curl holds a pointer to this object for
// Receive, so it must not move or be copied while the transfer runs.
class Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, HttpCallback callback)
      : m_multi(multi), m_easy(curl_easy_init()), m_callback(std::move(callback)) {
    curl_easy_setopt(m_easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    // A proxy of the environment cannot reach this machine's own addresses.
    if (Contains(request.url, "//127.0.0.1") || Contains(request.url, "//localhost")) {
      curl_easy_setopt(m_easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }
    if (request.body) {
      m_headers = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
      curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
      // The size must be set before the body is copied; otherwise curl would measure it as a C
      // string and stop at the first zero byte.
      curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
      curl_easy_setopt(m_easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
    } else {
      // Only requests without a body follow redirects. One with a body gets the redirect as its
      // answer, and Finish reports a status such as 302 as an error.
      curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, 5L);
    }
    curl_multi_add_handle(m_multi, m_easy);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The handle must leave the multi handle before it is cleaned up, and the headers must last as
    // long as the handle that uses them.
    curl_multi_remove_handle(m_multi, m_easy);
    curl_easy_cleanup(m_easy);
    curl_slist_free_all(m_headers);
  }

  CURL* Handle() const { return m_easy; }

  // An error of the transfer itself takes precedence over the status, which is 0 if no response
  // came. The body received so far is passed on even with an error.
  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{static_cast<int>(status), std::move(m_body)};
    if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (status < 200 || status > 299) {
      response.error = "HTTP status " + std::to_string(status);
    }
    AnswerLater(std::move(m_callback), std::move(response));
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    // Returning less than count makes curl abort the transfer with a write error, which is how an
    // oversized body ends. The limit is tested after appending, so a body of exactly 64 MiB still
    // passes.
    return static_cast<Transfer*>(self)->m_body.append(bytes, count).size() <= MAX_BODY_BYTES ? count : 0;
  }

  CURLM* m_multi;
  CURL* m_easy;
  curl_slist* m_headers = nullptr;
  HttpCallback m_callback;
  std::string m_body;
};

// Polls its transfers once a frame for as long as there are any.
class Transfers {
 public:
  void Start(const HttpRequest& request, HttpCallback callback) {
    // Must come before the insertion: an empty map means that no poll is pending, so there is one
    // chain of polls however many transfers run.
    if (m_active.empty()) PollNextFrame();
    auto transfer = std::make_unique<Transfer>(m_multi.get(), request, std::move(callback));
    m_active[transfer->Handle()] = std::move(transfer);
  }

 private:
  static void PollNextFrame() {
    MainThread::Post([] { PerLaunch<Transfers>().Poll(); });
  }

  void Poll() {
    int count = 0;
    curl_multi_perform(m_multi.get(), &count);
    while (const CURLMsg* done = curl_multi_info_read(m_multi.get(), &count)) {
      // The extracted entry lives until the end of the statement, so the Transfer is destroyed
      // just after Finish. Finish only posts the answer; a callback run here could call Start in
      // mid-loop and begin a second chain of polls.
      m_active.extract(done->easy_handle).mapped()->Finish(done->data.result);
    }
    if (!m_active.empty()) PollNextFrame();
  }

  // Declared before the transfers so that it is destroyed after them, since their destructors
  // still use it.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), curl_multi_cleanup};
  std::map<CURL*, std::unique_ptr<Transfer>> m_active;
};

struct Routes {
  std::map<std::string, std::function<void(const std::string&, HttpCallback)>> byPrefix;
};

}  // namespace

bool Http::IsWebAddress(std::string_view url) {
  // Eight characters are the length of the longer scheme. Lowering them accepts any mix of case. A
  // zero byte is refused because curl takes the address as a C string and would see only the part
  // before it.
  const std::string scheme = ToLower(url.substr(0, 8));
  return (scheme.starts_with("http://") || scheme.starts_with("https://")) && url.find('\0') == std::string_view::npos;
}

void Http::Send(HttpRequest request, HttpCallback callback) {
  if (!IsWebAddress(request.url)) return AnswerLater(std::move(callback), {.error = "Not an http or https address"});
  // Tested before the routes, so a routed address also fails while the device is offline.
  if (!Device::Instance().IsReachable()) return AnswerLater(std::move(callback), {.error = "No network"});
  // The map is sorted, so where one prefix begins another the shorter is met first and takes the
  // request. The handler gets the rest of the address, and may answer at once: its answer is still
  // posted.
  for (const auto& [prefix, handler] : PerLaunch<Routes>().byPrefix) {
    if (!request.url.starts_with(prefix)) continue;
    return handler(request.url.substr(prefix.size()), [callback = std::move(callback)](HttpResponse response) {
      AnswerLater(callback, std::move(response));
    });
  }
  PerLaunch<Transfers>().Start(request, std::move(callback));
}

void Http::Get(std::string url, HttpCallback callback) { Send({.url = std::move(url)}, std::move(callback)); }

void Http::Route(std::string prefix, std::function<void(const std::string&, HttpCallback)> handler) {
  // A second handler for the same prefix replaces the first.
  PerLaunch<Routes>().byPrefix[std::move(prefix)] = std::move(handler);
}

}  // namespace Quindle
