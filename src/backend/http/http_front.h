// Serves a `Server`, which must outlive it, over HTTP/1.1: POST /requests, POST /pushes (a long poll) and
// GET /files/NAME. One thread carries every connection; a request goes to a worker only once it has arrived whole, so
// that a slow client holds no worker, and a long poll is a timer that holds none either. Connections are kept alive
// and may send their requests one after another without waiting, and are answered in order.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/http/client_address.h"

namespace Quindle::Backend {

class Server;

struct FrontLimits {
  // Long polls held at once, by everyone together, on one token, and from one address.
  int polls = 1000;
  int pollsPerToken = 4;
  int pollsPerAddress = 32;
  // Open connections in all, and from one address: enough for a household behind one router. Fewer in all when the
  // process may not open as many descriptors.
  int connections = 10000;
  int connectionsPerAddress = 64;
  // Threads that handle requests, how many of them one address may keep busy, and the requests that may wait.
  int workers = 16;
  int workingPerAddress = 4;
  int waitingRequests = 512;
  // The bytes of request bodies and answers held at once, by the whole server.
  std::size_t memoryBudget = std::size_t{256} << 20;
  // A long poll answers after this at the latest.
  std::chrono::milliseconds longPoll = std::chrono::seconds(20);
  // From the connection, or the first byte of a later request, to the end of the request's head; from there to the
  // end of its body; for a worker to take it up; for the answer to be taken; and how long a kept connection may wait
  // for its next request.
  std::chrono::milliseconds headDeadline = std::chrono::seconds(10);
  std::chrono::milliseconds bodyDeadline = std::chrono::seconds(30);
  std::chrono::milliseconds workDeadline = std::chrono::seconds(10);
  std::chrono::milliseconds answerDeadline = std::chrono::seconds(30);
  std::chrono::milliseconds idleTimeout = std::chrono::seconds(15);
  // The least that a client sends of a head or a body, in bytes a second, once the grace from the phase's start has
  // passed: one that sends less is cut (408), and its place is free. 0 asks for no pace.
  std::size_t minimumRate = 1024;
  std::chrono::milliseconds rateGrace = std::chrono::seconds(3);
  // The peers whose X-Forwarded-For names the client.
  TrustedProxies trustedProxies;
};

// What the front has done since it started, and what it holds now: for the server's log, and for tests, which wait
// for the state that they check.
struct FrontCounts {
  // Requests answered, and refused by reason ("503 server BUSY").
  std::uint64_t answered = 0;
  std::map<std::string, std::uint64_t> refusals;
  // Connections open now; those of them that wait for a request that has not begun; and those that are draining
  // after their last answer or a refusal.
  int connections = 0;
  int idle = 0;
  int draining = 0;
  // Long polls held now.
  int polls = 0;
  // Batches on the hashing lane now: waiting for one of its workers, or on one.
  int hashing = 0;
  // The bytes of bodies and answers held now, as the memory budget counts them.
  std::size_t held = 0;
};

class HttpFront {
 public:
  HttpFront(Server& server, FrontLimits limits = {});
  HttpFront(const HttpFront&) = delete;
  HttpFront& operator=(const HttpFront&) = delete;
  ~HttpFront();

  // Serves on its own threads until it is destroyed. Returns the port, which 0 leaves to the system; none when the
  // address cannot be bound. "::" listens on IPv6 and IPv4 alike.
  std::optional<int> Listen(const std::string& host, int port);
  // Safe on every thread.
  FrontCounts Counts() const;

 private:
  class Loop;

  std::unique_ptr<Loop> m_loop;
};

}  // namespace Quindle::Backend
