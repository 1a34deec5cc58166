// Serves a `Server`, which must outlive it, over HTTP: POST /requests, POST /pushes (a long poll) and GET /files/NAME.
// One thread watches every connection, and hands a request to a worker only once it has arrived whole, so that a slow
// client holds no worker; a long poll holds none either while it waits. Each connection carries one request.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Quindle::Backend {

class Server;

struct FrontLimits {
  // Long polls held at once, by everyone together, and on one token.
  int polls = 1000;
  int pollsPerToken = 4;
  // Open connections from one network address: enough for a household behind one router.
  int connectionsPerAddress = 64;
  // Threads that handle requests, and the requests that may wait for one.
  int workers = 16;
  int waitingRequests = 512;
  // A long poll answers after this at the latest.
  std::chrono::milliseconds longPoll = std::chrono::seconds(20);
  // From the connection to the end of the request's head, from there to the end of its body, and for the answer to
  // be taken.
  std::chrono::milliseconds headDeadline = std::chrono::seconds(10);
  std::chrono::milliseconds bodyDeadline = std::chrono::seconds(30);
  std::chrono::milliseconds answerDeadline = std::chrono::seconds(30);
};

class HttpFront {
 public:
  HttpFront(Server& server, FrontLimits limits = {});
  HttpFront(const HttpFront&) = delete;
  HttpFront& operator=(const HttpFront&) = delete;
  ~HttpFront();

  // Serves on its own threads until it is destroyed. Returns the port, which 0 leaves to the system; none when the
  // address cannot be bound.
  std::optional<int> Listen(const std::string& host, int port);

 private:
  class Loop;

  std::unique_ptr<Loop> m_loop;
};

}  // namespace Quindle::Backend
