// Serves a `Server`, which must outlive it, over HTTP: POST /requests, POST /pushes (a long poll) and GET /files/NAME.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Quindle::Backend {

class Server;

class HttpFront {
 public:
  // Each connected player's long poll holds a worker, and their requests need another. A long poll answers after
  // `longPoll` at the latest.
  HttpFront(Server& server, int maxPlayers, std::chrono::milliseconds longPoll = std::chrono::seconds(20));
  ~HttpFront();

  // Serves on its own threads until it is destroyed. Returns the port, which 0 leaves to the system; none when the
  // address cannot be bound.
  std::optional<int> Listen(const std::string& host, int port);

 private:
  Server& m_server;
  std::unique_ptr<httplib::Server> m_http;
  int m_socket = -1;
  std::thread m_acceptor;
};

}  // namespace Quindle::Backend
