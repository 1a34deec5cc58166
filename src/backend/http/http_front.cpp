#include "backend/http/http_front.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <variant>
#include <vector>

#include "backend/http/http_message.h"
#include "backend/server.h"
#include "platform/base/log.h"
#include "platform/data/strings.h"
#include "platform/outside/backend_protocol.h"
#include "platform/time/wall_clock.h"

namespace Quindle::Backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t LISTENER_ID = 0;
constexpr std::uint64_t WAKE_ID = 1;
constexpr std::size_t MAX_FILE_NAME = 200;
// How often deadlines are looked at: the most by which one can be overrun.
constexpr std::chrono::milliseconds DEADLINE_STEP{100};
constexpr std::size_t READ_PIECE = 64 * 1024;

const char* StatusText(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    default: return "Service Unavailable";
  }
}

std::string Response(int status, const std::string& body = {}, const char* type = "application/json") {
  std::string text = "HTTP/1.1 " + std::to_string(status) + " " + StatusText(status) + "\r\n";
  if (!body.empty()) text += std::string("Content-Type: ") + type + "\r\n";
  text += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  return text + body;
}

std::string JsonResponse(const Json& answer) { return Response(answer.Has("error") ? 400 : 200, answer.Dump()); }

std::string ErrorResponse(int status, const char* field, const char* code) {
  return Response(status, Json::Object({{"error", Json::Object({{field, code}})}}).Dump());
}

const std::string& BadBody() {
  static const std::string response = ErrorResponse(400, "body", "INVALID");
  return response;
}

// An answer that goes out before the request is read, or instead of reading it: one try, and no waiting.
void SendAndClose(int socket, const std::string& response) {
  [[maybe_unused]] const ssize_t sent = send(socket, response.data(), response.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  close(socket);
}

std::string AddressText(const sockaddr_storage& address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET6) {
    const auto& ip6 = reinterpret_cast<const sockaddr_in6&>(address);
    if (IN6_IS_ADDR_V4MAPPED(&ip6.sin6_addr)) {
      inet_ntop(AF_INET, &ip6.sin6_addr.s6_addr[12], text, sizeof text);
    } else {
      inet_ntop(AF_INET6, &ip6.sin6_addr, text, sizeof text);
    }
  } else {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
  }
  return text;
}

enum class Route { Requests, Pushes, File };

struct Job {
  std::uint64_t connection;
  Route route;
  std::string body;
  std::string address;
};

// A long poll to hold: the account, the cursor, and the token that the cap counts by.
struct Park {
  std::string userId;
  std::int64_t cursor;
  std::string token;
};

struct Done {
  std::uint64_t connection;
  std::variant<std::string, Park> result;
};

}  // namespace

class HttpFront::Loop {
 public:
  Loop(Server& server, FrontLimits limits) : m_server(server), m_limits(limits) {}
  ~Loop() { Stop(); }

  std::optional<int> Listen(const std::string& host, int port);

 private:
  enum class Phase { Head, Body, Working, Parked, Answering };

  struct Connection {
    int socket;
    std::string address;
    Phase phase = Phase::Head;
    Clock::time_point deadline;
    std::string input;
    Route route = Route::Requests;
    std::string path;
    std::optional<ChunkedBody> chunked;
    std::size_t contentLength = 0;
    std::string body;
    std::string output;
    std::size_t written = 0;
    std::optional<Park> park;
  };

  void Run();
  void Stop();
  void Watch(std::uint64_t id, int socket, std::uint32_t events) const;
  void Accept();
  void OnEvent(std::uint64_t id, std::uint32_t events);
  void Read(std::uint64_t id, Connection& connection);
  bool TakeHead(Connection& connection);
  bool TakeBody(std::uint64_t id, Connection& connection);
  void Dispatch(std::uint64_t id, Connection& connection);
  void Answer(std::uint64_t id, Connection& connection, std::string response);
  void Write(std::uint64_t id, Connection& connection);
  void Drop(std::uint64_t id);
  void Finish(std::vector<Done> finished);
  void Hold(std::uint64_t id, Connection& connection, Park park);
  void WakeParked();
  void Expire();

  void Work();
  std::variant<std::string, Park> Handle(const Job& job);
  void Wake() const;

  Server& m_server;
  const FrontLimits m_limits;
  int m_listener = -1;
  int m_epoll = -1;
  int m_wake = -1;
  std::atomic<bool> m_stopping = false;
  std::thread m_thread;

  // Only the loop's thread touches these.
  std::map<std::uint64_t, Connection> m_connections;
  std::map<std::string, int> m_connectionsByAddress;
  std::map<std::string, int> m_pollsByToken;
  int m_parked = 0;
  bool m_acceptPaused = false;
  std::uint64_t m_nextId = WAKE_ID + 1;
  Clock::time_point m_nextExpiry;

  std::mutex m_mutex;
  std::condition_variable m_jobArrived;
  std::deque<Job> m_jobs;
  std::vector<Done> m_done;
  // The accounts that got pushes since the loop last looked; an empty one stands for all.
  std::set<std::string> m_pushed;
  std::vector<std::thread> m_workers;
};

std::optional<int> HttpFront::Loop::Listen(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return std::nullopt;
  for (const addrinfo* option = found; option && m_listener < 0; option = option->ai_next) {
    const int socket = ::socket(option->ai_family, option->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) continue;
    // Not SO_REUSEPORT, under which a second server would silently take half of the players.
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // After a chat message a whole clan polls again at once.
    if (bind(socket, option->ai_addr, option->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0) {
      m_listener = socket;
    } else {
      close(socket);
    }
  }
  freeaddrinfo(found);
  if (m_listener < 0) return std::nullopt;

  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  getsockname(m_listener, reinterpret_cast<sockaddr*>(&bound), &length);
  const int boundPort = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                          : reinterpret_cast<sockaddr_in&>(bound).sin_port);

  m_epoll = epoll_create1(EPOLL_CLOEXEC);
  m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  Watch(LISTENER_ID, m_listener, EPOLLIN);
  Watch(WAKE_ID, m_wake, EPOLLIN);
  m_server.Pushes().SetListener([this](const std::string& userId) {
    {
      const std::lock_guard lock(m_mutex);
      m_pushed.insert(userId);
    }
    Wake();
  });
  for (int index = 0; index < m_limits.workers; ++index) m_workers.emplace_back([this] { Work(); });
  m_thread = std::thread([this] { Run(); });
  return boundPort;
}

void HttpFront::Loop::Stop() {
  if (!m_thread.joinable()) return;
  m_server.Pushes().SetListener({});
  {
    // Under the lock, so that no worker misses the news between its look at the line and its wait.
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  Wake();
  m_jobArrived.notify_all();
  m_thread.join();
  for (std::thread& worker : m_workers) worker.join();
  for (const auto& [id, connection] : m_connections) close(connection.socket);
  close(m_listener);
  close(m_wake);
  close(m_epoll);
}

void HttpFront::Loop::Watch(std::uint64_t id, int socket, std::uint32_t events) const {
  epoll_event event{};
  event.events = events;
  event.data.u64 = id;
  if (epoll_ctl(m_epoll, EPOLL_CTL_MOD, socket, &event) != 0) epoll_ctl(m_epoll, EPOLL_CTL_ADD, socket, &event);
}

void HttpFront::Loop::Wake() const {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(m_wake, &one, sizeof one);
}

void HttpFront::Loop::Run() {
  std::vector<epoll_event> events(256);
  while (!m_stopping) {
    const int count =
        epoll_wait(m_epoll, events.data(), static_cast<int>(events.size()), static_cast<int>(DEADLINE_STEP.count()));
    for (int index = 0; index < count; ++index) {
      const std::uint64_t id = events[static_cast<std::size_t>(index)].data.u64;
      if (id == LISTENER_ID) {
        Accept();
      } else if (id == WAKE_ID) {
        std::uint64_t ignored = 0;
        [[maybe_unused]] const ssize_t read = ::read(m_wake, &ignored, sizeof ignored);
      } else {
        OnEvent(id, events[static_cast<std::size_t>(index)].events);
      }
    }
    std::vector<Done> finished;
    {
      const std::lock_guard lock(m_mutex);
      finished.swap(m_done);
    }
    Finish(std::move(finished));
    WakeParked();
    Expire();
  }
}

void HttpFront::Loop::Accept() {
  while (true) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    const int socket = accept4(m_listener, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
      // Out of descriptors: the waiting connections stay in line until some close, rather than spin the loop.
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        epoll_ctl(m_epoll, EPOLL_CTL_DEL, m_listener, nullptr);
        m_acceptPaused = true;
      }
      return;
    }
    std::string address = AddressText(peer);
    int& fromAddress = m_connectionsByAddress[address];
    if (fromAddress >= m_limits.connectionsPerAddress) {
      SendAndClose(socket, ErrorResponse(429, "address", "TOO_MANY"));
      continue;
    }
    ++fromAddress;
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const std::uint64_t id = m_nextId++;
    Connection& connection = m_connections[id];
    connection.socket = socket;
    connection.address = std::move(address);
    connection.deadline = Clock::now() + m_limits.headDeadline;
    Watch(id, socket, EPOLLIN | EPOLLRDHUP);
  }
}

void HttpFront::Loop::OnEvent(std::uint64_t id, std::uint32_t events) {
  const auto found = m_connections.find(id);
  if (found == m_connections.end()) return;
  Connection& connection = found->second;
  if (connection.phase == Phase::Answering && (events & EPOLLOUT)) return Write(id, connection);
  if (connection.phase == Phase::Head || connection.phase == Phase::Body) return Read(id, connection);
  // Waiting for a worker or for pushes, it only hears of a connection that is broken: a client may well have ended
  // its sending half after its request.
  if (events & (EPOLLHUP | EPOLLERR)) Drop(id);
}

void HttpFront::Loop::Read(std::uint64_t id, Connection& connection) {
  char piece[READ_PIECE];
  while (connection.phase == Phase::Head || connection.phase == Phase::Body) {
    const ssize_t count = recv(connection.socket, piece, sizeof piece, 0);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return Drop(id);
    if (count < 0) return;
    connection.input.append(piece, static_cast<std::size_t>(count));
    if (connection.phase == Phase::Head && !TakeHead(connection)) {
      if (connection.output.empty()) continue;
      return Answer(id, connection, std::move(connection.output));
    }
    if (connection.phase == Phase::Body && TakeBody(id, connection)) return;
  }
}

// Whether the head is in; it leaves an answer in `output` for a head that is refused.
bool HttpFront::Loop::TakeHead(Connection& connection) {
  const std::size_t end = connection.input.find("\r\n\r\n");
  if (end == std::string::npos) {
    if (connection.input.size() > MAX_HTTP_HEAD_BYTES) connection.output = ErrorResponse(400, "head", "INVALID");
    return false;
  }
  const std::optional<HttpHead> head =
      end > MAX_HTTP_HEAD_BYTES ? std::nullopt : ParseHttpHead(std::string_view(connection.input).substr(0, end));
  if (!head) {
    connection.output = ErrorResponse(400, "head", "INVALID");
    return false;
  }
  connection.input.erase(0, end + 4);

  const bool post = head->method == "POST";
  if (post && (head->path == "/requests" || head->path == "/pushes")) {
    connection.route = head->path == "/requests" ? Route::Requests : Route::Pushes;
  } else if (head->method == "GET" && head->path.starts_with("/files/") && head->path.size() > 7 &&
             head->path.size() <= 7 + MAX_FILE_NAME && head->path.find('\n') == std::string::npos) {
    connection.route = Route::File;
    connection.path = head->path.substr(7);
  } else {
    connection.output = ErrorResponse(404, "path", "UNKNOWN");
    return false;
  }

  // Compressed bodies are not taken.
  if (const std::string_view coding = head->Field("content-encoding"); !coding.empty() && coding != "identity") {
    connection.output = BadBody();
    return false;
  }
  if (ToLower(std::string(head->Field("transfer-encoding"))).find("chunked") != std::string::npos) {
    connection.chunked.emplace(BACKEND_MAX_BATCH_BYTES);
  } else if (const std::string_view length = head->Field("content-length"); !length.empty()) {
    const auto [last, error] = std::from_chars(length.data(), length.data() + length.size(), connection.contentLength);
    if (error != std::errc() || last != length.data() + length.size()) {
      connection.output = BadBody();
      return false;
    }
    if (connection.contentLength > BACKEND_MAX_BATCH_BYTES) {
      connection.output = BadBody();
      return false;
    }
  }
  if (ToLower(std::string(head->Field("expect"))) == "100-continue") {
    static constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
    [[maybe_unused]] const ssize_t sent =
        send(connection.socket, CONTINUE.data(), CONTINUE.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  }
  connection.phase = Phase::Body;
  connection.deadline = Clock::now() + m_limits.bodyDeadline;
  return true;
}

// Whether the request is complete, and has gone on.
bool HttpFront::Loop::TakeBody(std::uint64_t id, Connection& connection) {
  if (connection.chunked) {
    switch (connection.chunked->Feed(connection.input, connection.body)) {
      case ChunkedBody::State::More: return false;
      case ChunkedBody::State::Done: break;
      default: Answer(id, connection, BadBody()); return true;
    }
  } else {
    const std::size_t wanted = connection.contentLength - connection.body.size();
    connection.body.append(connection.input, 0, std::min(wanted, connection.input.size()));
    connection.input.clear();
    if (connection.body.size() < connection.contentLength) return false;
  }
  Dispatch(id, connection);
  return true;
}

void HttpFront::Loop::Dispatch(std::uint64_t id, Connection& connection) {
  {
    std::unique_lock lock(m_mutex);
    if (m_jobs.size() >= static_cast<std::size_t>(m_limits.waitingRequests)) {
      lock.unlock();
      return Answer(id, connection, ErrorResponse(503, "server", "BUSY"));
    }
    m_jobs.push_back({id, connection.route,
                      connection.route == Route::File ? std::move(connection.path) : std::move(connection.body),
                      connection.address});
  }
  m_jobArrived.notify_one();
  connection.phase = Phase::Working;
  connection.input.clear();
  connection.input.shrink_to_fit();
  Watch(id, connection.socket, 0);
}

void HttpFront::Loop::Answer(std::uint64_t id, Connection& connection, std::string response) {
  connection.phase = Phase::Answering;
  connection.output = std::move(response);
  connection.written = 0;
  connection.deadline = Clock::now() + m_limits.answerDeadline;
  Write(id, connection);
}

void HttpFront::Loop::Write(std::uint64_t id, Connection& connection) {
  while (connection.written < connection.output.size()) {
    const ssize_t count = send(connection.socket, connection.output.data() + connection.written,
                               connection.output.size() - connection.written, MSG_NOSIGNAL);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Watch(id, connection.socket, EPOLLOUT);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return Drop(id);
    connection.written += static_cast<std::size_t>(count);
  }
  Drop(id);
}

void HttpFront::Loop::Drop(std::uint64_t id) {
  const auto found = m_connections.find(id);
  if (found == m_connections.end()) return;
  Connection& connection = found->second;
  if (connection.park) {
    --m_parked;
    if (--m_pollsByToken[connection.park->token] == 0) m_pollsByToken.erase(connection.park->token);
  }
  if (--m_connectionsByAddress[connection.address] == 0) m_connectionsByAddress.erase(connection.address);
  close(connection.socket);
  m_connections.erase(found);
}

void HttpFront::Loop::Finish(std::vector<Done> finished) {
  for (Done& done : finished) {
    const auto found = m_connections.find(done.connection);
    // The client has left meanwhile.
    if (found == m_connections.end()) continue;
    if (std::string* response = std::get_if<std::string>(&done.result)) {
      Answer(done.connection, found->second, std::move(*response));
    } else {
      Hold(done.connection, found->second, std::move(std::get<Park>(done.result)));
    }
  }
}

void HttpFront::Loop::Hold(std::uint64_t id, Connection& connection, Park park) {
  const Json news = m_server.Pushes().Collect(park.userId, park.cursor, {});
  if (!news["pushes"].Items().empty()) return Answer(id, connection, JsonResponse(news));
  int& onToken = m_pollsByToken[park.token];
  if (onToken >= m_limits.pollsPerToken) return Answer(id, connection, ErrorResponse(429, "token", "TOO_MANY"));
  if (m_parked >= m_limits.polls) {
    if (onToken == 0) m_pollsByToken.erase(park.token);
    return Answer(id, connection, ErrorResponse(503, "server", "BUSY"));
  }
  ++onToken;
  ++m_parked;
  connection.phase = Phase::Parked;
  connection.deadline = Clock::now() + m_limits.longPoll;
  connection.park = std::move(park);
}

void HttpFront::Loop::WakeParked() {
  std::set<std::string> pushed;
  {
    const std::lock_guard lock(m_mutex);
    pushed.swap(m_pushed);
  }
  if (pushed.empty()) return;
  const bool all = pushed.contains("");
  std::vector<std::pair<std::uint64_t, std::string>> answers;
  for (const auto& [id, connection] : m_connections) {
    if (connection.phase != Phase::Parked || (!all && !pushed.contains(connection.park->userId))) continue;
    const Json news = m_server.Pushes().Collect(connection.park->userId, connection.park->cursor, {});
    if (all || !news["pushes"].Items().empty()) answers.emplace_back(id, JsonResponse(news));
  }
  for (auto& [id, response] : answers) Answer(id, m_connections.at(id), std::move(response));
}

void HttpFront::Loop::Expire() {
  const Clock::time_point now = Clock::now();
  if (now < m_nextExpiry) return;
  m_nextExpiry = now + DEADLINE_STEP;
  if (m_acceptPaused) {
    m_acceptPaused = false;
    Watch(LISTENER_ID, m_listener, EPOLLIN);
  }
  std::vector<std::uint64_t> late;
  for (const auto& [id, connection] : m_connections) {
    if (connection.phase != Phase::Working && connection.deadline <= now) late.push_back(id);
  }
  for (const std::uint64_t id : late) {
    Connection& connection = m_connections.at(id);
    if (connection.phase == Phase::Parked) {
      Answer(id, connection,
             JsonResponse(m_server.Pushes().Collect(connection.park->userId, connection.park->cursor, {})));
    } else if (connection.phase == Phase::Answering) {
      Drop(id);
    } else {
      const std::string response = ErrorResponse(408, connection.phase == Phase::Head ? "head" : "body", "TIMEOUT");
      [[maybe_unused]] const ssize_t sent =
          send(connection.socket, response.data(), response.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      Drop(id);
    }
  }
}

void HttpFront::Loop::Work() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(m_mutex);
      m_jobArrived.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
      if (m_stopping) return;
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
    }
    std::variant<std::string, Park> result;
    try {
      result = Handle(job);
    } catch (const std::exception& failure) {
      // The server answers its own failures; whatever comes this far must not end the process.
      Log::Error("The front failed to serve a request: {}", failure.what());
      result = ErrorResponse(500, "server", "FAILED");
    }
    {
      const std::lock_guard lock(m_mutex);
      m_done.push_back({job.connection, std::move(result)});
    }
    Wake();
  }
}

std::variant<std::string, Park> HttpFront::Loop::Handle(const Job& job) {
  if (job.route == Route::File) {
    const std::optional<std::string> bytes = m_server.File(job.body);
    return bytes ? Response(200, *bytes, "application/octet-stream") : ErrorResponse(404, "file", "UNKNOWN");
  }
  const std::optional<Json> message = Json::Parse(job.body);
  if (!message) return BadBody();
  if (job.route == Route::Requests)
    return JsonResponse(m_server.Exchange(*message, WallClock::SystemUtcNow(), job.address));

  const std::string token = (*message)["token"].AsString();
  std::string userId = m_server.AccountOfToken(token);
  if (userId.empty()) return ErrorResponse(400, "authentication", "NOTAUTHORIZED");
  return Park{std::move(userId), (*message)["cursor"].AsInt64(), token};
}

HttpFront::HttpFront(Server& server, FrontLimits limits) : m_loop(std::make_unique<Loop>(server, limits)) {}

HttpFront::~HttpFront() = default;

std::optional<int> HttpFront::Listen(const std::string& host, int port) { return m_loop->Listen(host, port); }

}  // namespace Quindle::Backend
