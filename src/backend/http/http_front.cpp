#include "backend/http/http_front.h"

#include <httplib.h>

#include "backend/server.h"
#include "platform/outside/backend_protocol.h"
#include "platform/time/wall_clock.h"

namespace Quindle::Backend {
namespace {

// The body is read piece by piece because the library's own limit does not cover chunked or compressed ones.
template <class Answerer>
void ServeJson(httplib::Server& http, const char* path, Answerer answerer) {
  http.Post(path, [answerer](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) {
    std::string body;
    const bool whole = !request.is_multipart_form_data() && reader([&](const char* bytes, std::size_t count) {
      return body.append(bytes, count).size() <= BACKEND_MAX_BATCH_BYTES;
    });
    const std::optional<Json> message = whole ? Json::Parse(body) : std::nullopt;
    const Json answer = message ? answerer(*message) : Json::Object({{"error", Json::Object({{"body", "INVALID"}})}});
    response.status = answer.Has("error") ? 400 : 200;
    response.set_content(answer.Dump(), "application/json");
  });
}

}  // namespace

HttpFront::HttpFront(Server& server, int maxPlayers, std::chrono::milliseconds longPoll)
    : m_server(server), m_http(std::make_unique<httplib::Server>()) {
  m_http->new_task_queue = [maxPlayers] { return new httplib::ThreadPool(2 * static_cast<std::size_t>(maxPlayers)); };
  m_http->set_payload_max_length(BACKEND_MAX_BATCH_BYTES);
  // An idle connection would hold a worker too.
  m_http->set_keep_alive_max_count(1);
  m_http->set_tcp_nodelay(true);
  // Not the library's SO_REUSEPORT, under which a second server would silently take half of the players.
  m_http->set_socket_options([this](socket_t socket) {
    m_socket = socket;
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  ServeJson(*m_http, "/requests",
            [&server](const Json& batch) { return server.Exchange(batch, WallClock::SystemUtcNow()); });
  ServeJson(*m_http, "/pushes",
            [&server, longPoll](const Json& query) { return server.CollectPushes(query, longPoll); });
  m_http->Get("/files/(.{1,200})", [&server](const httplib::Request& request, httplib::Response& response) {
    if (const std::optional<std::string> bytes = server.File(request.matches.str(1))) {
      response.set_content(*bytes, "application/octet-stream");
    } else {
      response.status = 404;
    }
  });
}

HttpFront::~HttpFront() {
  if (!m_acceptor.joinable()) return;
  m_server.ReleaseWaiters();
  m_http->stop();
  m_acceptor.join();
}

std::optional<int> HttpFront::Listen(const std::string& host, int port) {
  const int bound = port == 0 ? m_http->bind_to_any_port(host) : m_http->bind_to_port(host, port) ? port : -1;
  if (bound < 0) return std::nullopt;
  // After a chat message a whole clan polls again at once. The library lets five wait; the rest would retry in a
  // second.
  listen(m_socket, SOMAXCONN);
  m_acceptor = std::thread([this] { m_http->listen_after_bind(); });
  // A stop before the loop runs would be missed.
  while (!m_http->is_running()) std::this_thread::yield();
  return bound;
}

}  // namespace Quindle::Backend
