/*
 * Puts an `EmbeddedBackend` behind real HTTP on a loopback port. One thread runs everything:
 * `Accept` starts a `Serve` coroutine for each connection, which reads requests in turn and has
 * `Handle` route them to the backend. The backend sits in a shared holder under a mutex, so
 * another can be put in from outside while connections stay open. Backend calls are made on that
 * one thread, so a slow one delays all connections.
 */
#include "driver/faults/hostile_http.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

// A query for pushes that finds none is held this long, as the server holds a long poll.
constexpr auto POLL_HELD = std::chrono::seconds(1);

http::response<http::string_body> Answer(http::status status, unsigned version, std::string body) {
  http::response<http::string_body> response(status, version, std::move(body));
  response.set(http::field::content_type, "application/json");
  return response;
}

asio::awaitable<http::response<http::string_body>> Handle(EmbeddedBackend& backend,
                                                          const http::request<http::string_body>& request) {
  const unsigned version = request.version();
  const std::string target(request.target());
  if (target.starts_with("/files/")) {
    // Cuts off the 7 characters of the prefix: `/files/a.png` asks for `a.png`.
    std::optional<std::string> file = backend.File(target.substr(7));
    co_return file ? Answer(http::status::ok, version, std::move(*file))
                   : Answer(http::status::not_found, version, R"({"error":{"file":"UNKNOWN"}})");
  }
  const std::optional<Json> body = Json::Parse(request.body());
  if (!body) co_return Answer(http::status::bad_request, version, R"({"error":{"body":"INVALID"}})");
  if (target == "/requests") {
    Json reply = backend.Exchange(*body, WallClock::SystemUtcNow());
    const bool turnedAway = !reply.Has("answers");
    co_return Answer(turnedAway ? http::status::service_unavailable : http::status::ok, version, reply.Dump());
  }
  if (target == "/pushes") {
    Json reply = backend.CollectPushes(*body);
    // The timer suspends this coroutine alone, so other connections are served meanwhile. The
    // backend is then asked once more, and the reply goes out even if still empty. A reply without
    // a cursor is a refused query and is answered at once.
    if (reply["pushes"].Size() == 0 && reply.Has("cursor")) {
      asio::steady_timer wait(co_await asio::this_coro::executor, POLL_HELD);
      co_await wait.async_wait(asio::use_awaitable);
      reply = backend.CollectPushes(*body);
    }
    co_return Answer(reply.Has("cursor") ? http::status::ok : http::status::bad_request, version, reply.Dump());
  }
  co_return Answer(http::status::not_found, version, R"({"error":{"path":"UNKNOWN"}})");
}

template <typename Holder>
asio::awaitable<void> Serve(std::shared_ptr<Holder> holder, tcp::socket socket) {
  // Outlives the loop's rounds because a read may take in bytes of the next request, which would
  // otherwise be lost.
  boost::beast::flat_buffer buffer;
  while (true) {
    // A parser reads one message only, so each request gets a new one. A body over 4 MiB makes the
    // read fail, which ends the connection.
    http::request_parser<http::string_body> parser;
    parser.body_limit(4 << 20);
    const auto [readError, read] =
        co_await http::async_read(socket, buffer, parser, asio::as_tuple(asio::use_awaitable));
    if (readError) co_return;
    const http::request<http::string_body>& request = parser.get();
    std::shared_ptr<EmbeddedBackend> backend;
    {
      // Copies the pointer and lets go of the lock before anything is awaited. The copy keeps the
      // backend alive until its answer is made, even if `Serve` puts in another meanwhile.
      const std::scoped_lock lock(holder->mutex);
      backend = holder->backend;
    }
    http::response<http::string_body> response =
        backend ? co_await Handle(*backend, request)
                : Answer(http::status::service_unavailable, request.version(), R"({"error":{"server":"BUSY"}})");
    response.keep_alive(request.keep_alive());
    // Sets the length header from the body, so it must come after the body is final and before the
    // write.
    response.prepare_payload();
    const auto [writeError, written] =
        co_await http::async_write(socket, response, asio::as_tuple(asio::use_awaitable));
    if (writeError || !request.keep_alive()) co_return;
  }
}

template <typename Holder>
asio::awaitable<void> Accept(std::shared_ptr<Holder> holder, tcp::acceptor& acceptor) {
  while (true) {
    auto [error, socket] = co_await acceptor.async_accept(asio::as_tuple(asio::use_awaitable));
    if (error) co_return;
    asio::co_spawn(acceptor.get_executor(), Serve(holder, std::move(socket)), asio::detached);
  }
}

}  // namespace

// Port 0 lets the system choose a free one, which `Address` reports.
HostileHttp::HostileHttp() : m_acceptor(m_io, {asio::ip::make_address("127.0.0.1"), 0}) {
  // Spawned before the thread starts, since `run` would return at once if it found no work.
  asio::co_spawn(m_io, Accept(m_backend, m_acceptor), asio::detached);
  m_thread = std::thread([this] { m_io.run(); });
}

HostileHttp::~HostileHttp() {
  // Makes `run` return even with connections open or polls held; the thread must be joined before
  // the members it uses are destroyed.
  m_io.stop();
  m_thread.join();
}

// Takes effect from the next request, on open connections too. While the pointer is null, requests
// are answered with a 503.
void HostileHttp::Serve(std::shared_ptr<EmbeddedBackend> backend) {
  const std::scoped_lock lock(m_backend->mutex);
  m_backend->backend = std::move(backend);
}

std::string HostileHttp::Address() const {
  return "http://127.0.0.1:" + std::to_string(m_acceptor.local_endpoint().port());
}

}  // namespace Quindle
