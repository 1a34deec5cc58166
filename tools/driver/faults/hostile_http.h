// A fault backend reached over HTTP on a loopback port, as a game with `--backend` reaches a server: what it sends
// comes through the game's own HTTP transport. A whole exchange that the backend turns away is answered 503.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "services/backend/embedded_transport.h"

namespace Quindle {

class HostileHttp {
 public:
  HostileHttp();
  HostileHttp(const HostileHttp&) = delete;
  HostileHttp& operator=(const HostileHttp&) = delete;
  ~HostileHttp();

  std::string Address() const;
  // Until it is given one, every request is answered 503.
  void Serve(std::shared_ptr<EmbeddedBackend> backend);

 private:
  struct Served {
    std::mutex mutex;
    std::shared_ptr<EmbeddedBackend> backend;
  };
  std::shared_ptr<Served> m_backend = std::make_shared<Served>();
  boost::asio::io_context m_io;
  boost::asio::ip::tcp::acceptor m_acceptor;
  std::thread m_thread;
};

}  // namespace Quindle
