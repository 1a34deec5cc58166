/*
 * Runs the HTTP client against a small server on the loopback address and counts the connections
 * it needs. The server lives on a thread of its own, with one coroutine that accepts and one for
 * each connection. The test's thread steps the engine until the answers have come in, and reads
 * the server's counts through atomics.
 */
#include "platform/net/http.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "support/engine_test.h"

namespace Quindle {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

// Answers "{}" to every request on the connection that it came on, which stays open unless the request asks for a
// close, after 300 ms for "/slow"; counts the connections that it takes.
class KeepingServer {
 public:
  KeepingServer() {
    // Queued before the thread starts, because run() returns at once when it finds no work.
    asio::co_spawn(m_io, Accept(), asio::detached);
    m_thread = std::thread([this] { m_io.run(); });
  }
  // The thread and the coroutines hold this object's address, so it must not be copied.
  KeepingServer(const KeepingServer&) = delete;
  KeepingServer& operator=(const KeepingServer&) = delete;
  ~KeepingServer() {
    // Ends run() even while coroutines wait for a connection or a request. The thread must be
    // joined before the members it uses go.
    m_io.stop();
    m_thread.join();
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_acceptor.local_endpoint().port()); }
  int Connections() const { return m_connections; }
  bool CloseAsked() const { return m_closeAsked; }

 private:
  asio::awaitable<void> Accept() {
    while (true) {
      tcp::socket socket = co_await m_acceptor.async_accept(asio::use_awaitable);
      ++m_connections;
      asio::co_spawn(m_io, Serve(std::move(socket)), asio::detached);
    }
  }

  asio::awaitable<void> Serve(tcp::socket socket) {
    // Kept across requests, since one read may already take in bytes of the next.
    boost::beast::flat_buffer buffer;
    bool open = true;
    while (open) {
      http::request<http::string_body> request;
      // Errors come back as values, so a client that hangs up ends this coroutine without an
      // exception.
      const auto [readError, read] =
          co_await http::async_read(socket, buffer, request, asio::as_tuple(asio::use_awaitable));
      if (readError) co_return;
      if (request.target() == "/slow") {
        // Suspends this connection alone; the server's single thread goes on serving the others.
        asio::steady_timer wait(m_io, std::chrono::milliseconds(300));
        co_await wait.async_wait(asio::use_awaitable);
      }
      open = request.keep_alive();
      if (!open) m_closeAsked = true;
      http::response<http::string_body> response(http::status::ok, request.version(), "{}");
      response.keep_alive(open);
      // Sets the content length, by which the client knows where the body ends on a connection
      // that stays open.
      response.prepare_payload();
      const auto [writeError, written] =
          co_await http::async_write(socket, response, asio::as_tuple(asio::use_awaitable));
      if (writeError) co_return;
    }
  }

  asio::io_context m_io;
  // Port 0 lets the system pick a free one, which Address() reads back.
  tcp::acceptor m_acceptor{m_io, {asio::ip::make_address("127.0.0.1"), 0}};
  std::atomic<int> m_connections = 0;
  std::atomic<bool> m_closeAsked = false;
  std::thread m_thread;
};

class HttpTest : public EngineTest {
 protected:
  // Frames pass until `done`, for half a minute at most.
  void RunUntil(const std::function<bool()>& done) {
    for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         !done() && std::chrono::steady_clock::now() < giveUp;) {
      // The server answers in real time, so the loop waits in real time too, and each step gives
      // the engine a chance to deliver answers.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine.Step();
    }
    ASSERT_TRUE(done());
  }

  // Counts in `answers` once answered well.
  void Send(const std::string& path, int& answers) {
    // The callback keeps a reference to the caller's counter, which must therefore live until the
    // answer arrives.
    Http::Send({.url = server.Address() + path, .body = "{}"}, [&answers, path](const HttpResponse& response) {
      EXPECT_EQ(response.status, 200) << path << ": " << response.error;
      ++answers;
    });
  }

  KeepingServer server;
};

// Requests reuse their connection; a long one that waits has one of its own, beside which the others go on.
TEST_F(HttpTest, RequestsKeepTheirConnectionsAndALongOneRunsBesideTheRest) {
  int answers = 0;
  for (int request = 1; request <= 4; ++request) {
    Send("/requests", answers);
    RunUntil([&] { return answers == request; });
  }
  EXPECT_EQ(server.Connections(), 1);

  // The first round may open a second connection beside the waiting request. The second round must
  // manage with the two there are, hence the total of 2 below.
  for (int round = 0; round < 2; ++round) {
    int polls = 0;
    answers = 0;
    Send("/slow", polls);
    for (int request = 1; request <= 3; ++request) {
      Send("/requests", answers);
      RunUntil([&] { return answers == request; });
    }
    // Holds as long as the three quick exchanges take less than the 300 ms of the slow one.
    EXPECT_EQ(polls, 0) << "the requests went on while the poll waited";
    RunUntil([&] { return polls == 1; });
    // Counts as the fourth answer, and shows that a Get shares the connections too.
    Http::Get(server.Address() + "/files/avatars/1", [&](const HttpResponse& response) {
      EXPECT_EQ(response.status, 200);
      ++answers;
    });
    RunUntil([&] { return answers == 4; });
  }
  EXPECT_EQ(server.Connections(), 2);
  EXPECT_FALSE(server.CloseAsked());
}

}  // namespace
}  // namespace Quindle
