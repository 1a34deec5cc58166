// A fixture for the HTTP front seen from raw connections, as a hostile client meets it. Clients are told apart by
// their source address, and the whole of 127.0.0.0/8 is loopback; those behind a proxy by the addresses that it
// forwards. A test waits for the state that it checks, the front's counts or an answer, with a patience of seconds.
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "backend/http/http_front.h"
#include "driver/temporary_folder.h"
#include "support/backend_test.h"
#include "support/loopback_client.h"

namespace Quindle::Backend {

using namespace std::chrono_literals;

// How many `Ponder` requests have begun: a handler is a plain function. And how many had begun when the last `Count`
// began.
inline std::atomic<int> pondering = 0;
inline std::atomic<int> ponderingAtCount = -1;

// Holds the `Latch` requests, which are sign-ins, on their lane, and the `Block` requests on their workers, until it
// is let go.
struct Latches {
  std::mutex mutex;
  std::condition_variable changed;
  int held = 0;
  bool released = false;

  void Reset() {
    const std::lock_guard lock(mutex);
    held = 0;
    released = false;
  }
  void Release() {
    const std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }
  bool AwaitHeld(int count, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, patience, [&] { return held >= count; });
  }
};
inline Latches latches;

// One answer read off a connection that may carry more.
struct Heard {
  int status = 0;
  Json body;
  bool closed = false;
};

// A connection from that address to the port, which the caller closes: unlike the fixture's client's, safe on any
// thread.
inline int Dial(int port, const std::string& from) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET};
  inet_pton(AF_INET, from.c_str(), &address.sin_addr);
  if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
  }
  close(socket);
  return -1;
}

class FrontTest : public BackendTest {
 protected:
  using Clock = std::chrono::steady_clock;

  static constexpr auto SHORT_DEADLINE = 300ms;
  static constexpr auto PATIENCE = 5s;
  static constexpr const char* PROXY = "127.0.0.9";

  FrontTest() {
    pondering = 0;
    ponderingAtCount = -1;
    latches.Reset();
    // On a file, where requests that read are served beside one another.
    options.databaseFile = folder.Path() + "/front.db";
    Restart(Handlers());
    Serve({});
    ann = NewPlayer("Ann");
  }

  ~FrontTest() override {
    // Nothing stays held on a lane that the front's end would wait for.
    latches.Release();
    client.reset();
    front.reset();
  }

  // Every topic's handlers, and those of these tests.
  static Catalogue Handlers() {
    Catalogue catalogue = Catalogue::OfEveryTopic();
    catalogue.Handle("Wave", [](Request& request) {
      request.PushTo(request.Text("to"), "ScriptMessage", request.userId);
      return Json();
    });
    // A push as large as it asks.
    catalogue.Handle("Shout", [](Request& request) {
      request.PushTo(request.userId, "ScriptMessage",
                     std::string(static_cast<std::size_t>(request.Integer("bytes", 0, 8 << 20)), 's'));
      return Json();
    });
    // A request that keeps its worker busy, and one whose answer is as large as it asks.
    catalogue.Handle(
        "Ponder",
        [](Request&) {
          ++pondering;
          std::this_thread::sleep_for(400ms);
          return Json();
        },
        Access::Player, Effect::ReadsOnly);
    catalogue.Handle(
        "Count",
        [](Request&) {
          ponderingAtCount = pondering.load();
          return Json();
        },
        Access::Player, Effect::ReadsOnly);
    // Held until the test lets them go: a sign-in, on its lane, and an ordinary request, on a worker.
    const auto latch = [](Request&) {
      std::unique_lock lock(latches.mutex);
      ++latches.held;
      latches.changed.notify_all();
      latches.changed.wait(lock, [] { return latches.released; });
      return Json();
    };
    catalogue.Handle("Latch", latch, Access::Anyone, Effect::Hashes);
    catalogue.Handle("Block", latch, Access::Player, Effect::ReadsOnly);
    catalogue.Handle(
        "Recite",
        [](Request& request) {
          return Json::Object(
              {{"text", std::string(static_cast<std::size_t>(request.Integer("bytes", 0, 8 << 20)), 'a')}});
        },
        Access::Player, Effect::ReadsOnly);
    return catalogue;
  }

  // The limits of these tests, with changes.
  void Serve(const std::function<void(FrontLimits&)>& change, const char* host = "127.0.0.1") {
    FrontLimits limits{.polls = 3,
                       .pollsPerToken = 2,
                       .pollsPerAddress = 2,
                       .connections = 20,
                       .connectionsPerAddress = 3,
                       .workers = 3,
                       .workingPerAddress = 1,
                       .memoryBudget = std::size_t{4} << 20,
                       .longPoll = 5s,
                       .headDeadline = SHORT_DEADLINE,
                       .bodyDeadline = SHORT_DEADLINE,
                       .workDeadline = 5s,
                       .answerDeadline = SHORT_DEADLINE,
                       .idleTimeout = SHORT_DEADLINE,
                       .trustedProxies = TrustedProxies({AddressRange::Parse(PROXY).value()})};
    if (change) change(limits);
    client.reset();
    front.reset();
    front.emplace(*server, std::move(limits));
    port = front->Listen(host, 0).value();
    client.emplace(port);
  }

  // Whether the front's counts come to satisfy `holds` within the patience.
  bool Await(const std::function<bool(const FrontCounts&)>& holds, std::chrono::milliseconds patience = PATIENCE) {
    for (const auto until = Clock::now() + patience;; std::this_thread::sleep_for(5ms)) {
      if (holds(front->Counts())) return true;
      if (Clock::now() > until) return false;
    }
  }
  std::uint64_t Refusals(const char* reason) const {
    const FrontCounts counts = front->Counts();
    const auto found = counts.refusals.find(reason);
    return found == counts.refusals.end() ? 0 : found->second;
  }

  Json Batch(const char* name, const Json& attributes = Json::Object()) const {
    return LoopbackClient::Batch(ann.deviceId, ann.token, name, attributes);
  }

  // A POST that keeps its connection, with more fields in its head.
  static std::string KeptPost(const char* path, const Json& body, const std::string& fields = {}) {
    const std::string text = body.Dump();
    return std::string("POST ") + path + " HTTP/1.1\r\nHost: x\r\n" + fields +
           "Content-Length: " + std::to_string(text.size()) + "\r\n\r\n" + text;
  }

  std::string PollOf(const Player& player) const {
    return LoopbackClient::Post("/pushes", Json::Object({{"token", player.token}, {"cursor", 0}}));
  }

  // The next answer on the connection, and whether the server closed it after that answer.
  // `closed` is read only when the answer is the connection's last by its own fields ("Connection: close"), else it
  // is false: whether a kept connection stays open is seen by its next request.
  static Heard ReadAnswer(int socket, std::string& pending, std::chrono::milliseconds patience = PATIENCE) {
    Heard heard;
    const auto until = Clock::now() + patience;
    std::size_t end = std::string::npos;
    std::size_t length = 0;
    char piece[65536];
    while (true) {
      if (end == std::string::npos && (end = pending.find("\r\n\r\n")) != std::string::npos) {
        const std::size_t field = pending.find("Content-Length: ");
        if (field != std::string::npos && field < end) length = std::stoul(pending.substr(field + 16));
      }
      if (end != std::string::npos && pending.size() >= end + 4 + length) break;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      pollfd waiting{socket, POLLIN, 0};
      if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0) return heard;
      const ssize_t count = recv(socket, piece, sizeof piece, 0);
      if (count <= 0) {
        heard.closed = true;
        return heard;
      }
      pending.append(piece, static_cast<std::size_t>(count));
    }
    const std::string head = pending.substr(0, end);
    const bool closeExpected = head.find("Connection: close") != std::string::npos;
    std::tie(heard.status, heard.body) = LoopbackClient::Parse(pending.substr(0, end + 4 + length));
    pending.erase(0, end + 4 + length);
    // Closed after this answer, with nothing more to come: a close that is due comes within the patience, and a
    // connection that is kept sends nothing more unasked, so the wait ends either way.
    if (!pending.empty() || !closeExpected) return heard;
    pollfd waiting{socket, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    heard.closed = poll(&waiting, 1, static_cast<int>(std::max<long>(left, 1000))) > 0 &&
                   recv(socket, piece, sizeof piece, MSG_PEEK) == 0;
    return heard;
  }

  static Heard Answer(int socket) {
    std::string pending;
    return ReadAnswer(socket, pending);
  }

  // Whether the server ends the connection within `patience`, whatever it still sends.
  static bool ClosedWithin(int socket, std::chrono::milliseconds patience) {
    char piece[4096];
    for (const auto until = Clock::now() + patience;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      pollfd waiting{socket, POLLIN, 0};
      if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0) return false;
      if (recv(socket, piece, sizeof piece, 0) <= 0) return true;
    }
  }

  // The answer to a request of its own from `from`, and how long it took.
  std::pair<Heard, std::chrono::milliseconds> Timed(const char* from, const std::string& request) {
    const auto start = Clock::now();
    const int socket = client->Connect(from);
    LoopbackClient::Write(socket, request);
    const Heard heard = Answer(socket);
    // Ends it from this side too, so that the server need not wait for more.
    shutdown(socket, SHUT_WR);
    return {heard, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start)};
  }

  int StatusFrom(const char* from) {
    return Timed(from, LoopbackClient::Post("/requests", Batch("GetServerTime"))).first.status;
  }

  bool Stored(const char* key) { return Ask(ann, "AccountDetails")["scriptData"].Has(key); }

  TemporaryFolder folder;
  Player ann;
  std::optional<HttpFront> front;
  std::optional<LoopbackClient> client;
  int port = 0;
};

}  // namespace Quindle::Backend
