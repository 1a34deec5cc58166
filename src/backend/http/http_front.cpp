#include "backend/http/http_front.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <list>
#include <mutex>
#include <sstream>
#include <thread>

#include "backend/http/memory_budget.h"
#include "backend/http/work_queue.h"
#include "backend/server.h"
#include "platform/base/log.h"
#include "platform/outside/backend_protocol.h"
#include "platform/time/wall_clock.h"

namespace Quindle::Backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using boost::system::error_code;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using HttpRequest = http::request<http::string_body>;
using HttpAnswer = http::response<http::string_body>;
using RequestParser = http::request_parser<http::string_body>;

constexpr auto ON_LOOP = asio::as_tuple(asio::use_awaitable);

constexpr std::size_t MAX_HEAD_BYTES = 8192;
// What a connection holds of its input beyond the body of the request being read: the head, pipelined requests, and
// chunk framing. A trailer longer than this is refused.
constexpr std::size_t INPUT_BYTES = 16 * 1024;
// Read at a time, so that a connection that sends little holds little.
constexpr std::size_t READ_BYTES = 4096;
// Chunk lines and trailers of one request, beyond its head and its body.
constexpr std::size_t MAX_FRAMING_BYTES = 64 * 1024;
constexpr std::size_t MAX_FILE_NAME = 200;
// Bodies up to this size may use the whole budget; larger ones only the most of it, so that a flood of large bodies
// leaves room for everyone else's ordinary requests.
constexpr std::size_t SMALL_BODY_BYTES = 64 * 1024;
constexpr std::size_t LARGE_BODIES_SHARE_EIGHTHS = 7;
// One address holding this share of the budget in bodies and answers is refused more until some is taken.
constexpr std::size_t ADDRESS_SHARE_DIVISOR = 8;
// A refusal is written and the client's remaining input read for this long, so that closing does not reset the
// connection before the refusal is read.
constexpr std::chrono::milliseconds REFUSAL_TIME{1000};
constexpr std::size_t MAX_DRAINED_BYTES = BACKEND_MAX_BATCH_BYTES + MAX_HEAD_BYTES;
constexpr std::size_t DRAIN_BYTES = 256 * 1024;
// Descriptors kept from connections: for the database, the refusals, and the refusal of last resort.
constexpr int DESCRIPTOR_RESERVE = 256;
constexpr int REFUSALS_AT_ONCE = DESCRIPTOR_RESERVE / 2;

// A place in a count, given back when it goes.
class Seat {
 public:
  Seat() = default;
  explicit Seat(int& count) : m_count(&count) { ++count; }
  Seat(std::map<std::string, int>& counts, const std::string& key) : m_counts(&counts), m_key(key) { ++counts[key]; }
  Seat(const Seat&) = delete;
  Seat& operator=(const Seat&) = delete;
  Seat(Seat&& other) noexcept
      : m_count(std::exchange(other.m_count, nullptr)),
        m_counts(std::exchange(other.m_counts, nullptr)),
        m_key(std::move(other.m_key)) {}
  Seat& operator=(Seat&& other) noexcept {
    if (this != &other) {
      Release();
      m_count = std::exchange(other.m_count, nullptr);
      m_counts = std::exchange(other.m_counts, nullptr);
      m_key = std::move(other.m_key);
    }
    return *this;
  }
  ~Seat() { Release(); }

  const std::string& Key() const { return m_key; }

 private:
  void Release() {
    if (m_count) --*std::exchange(m_count, nullptr);
    if (m_counts) {
      const auto found = m_counts->find(m_key);
      if (--found->second == 0) m_counts->erase(found);
      m_counts = nullptr;
    }
  }

  int* m_count = nullptr;
  std::map<std::string, int>* m_counts = nullptr;
  std::string m_key;
};

int CountOf(const std::map<std::string, int>& counts, const std::string& key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

HttpAnswer MakeAnswer(http::status status, std::string body, const char* type = "application/json") {
  HttpAnswer answer(status, 11);
  if (!body.empty()) answer.set(http::field::content_type, type);
  answer.body() = std::move(body);
  answer.prepare_payload();
  return answer;
}

HttpAnswer JsonAnswer(const Json& answer) {
  return MakeAnswer(answer.Has("error") ? http::status::bad_request : http::status::ok, answer.Dump());
}

HttpAnswer ErrorAnswer(unsigned status, const char* field, const char* code) {
  return MakeAnswer(static_cast<http::status>(status), Json::Object({{"error", Json::Object({{field, code}})}}).Dump());
}

// Beast's reading of a head or a body, as a refusal of the field at fault.
HttpAnswer MalformedAnswer(const error_code& error, const char* phase) {
  if (error == http::error::body_limit || error == http::error::bad_content_length) {
    return ErrorAnswer(400, "body", "INVALID");
  }
  return ErrorAnswer(400, phase, "INVALID");
}

// Lines end in CR LF, and a head in which one does not would otherwise wait for its deadline.
bool HasBareLineFeed(const beast::flat_buffer& buffer) {
  const std::string_view text(static_cast<const char*>(buffer.data().data()), buffer.size());
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
    if (at == 0 || text[at - 1] != '\r') return true;
  }
  return false;
}

// The policy of a head that Beast has read: exactly one Host (at most one before HTTP/1.1), no transfer coding but
// chunked alone, and no content coding.
std::optional<HttpAnswer> RefusalOfHead(const HttpRequest& request) {
  const std::size_t hosts = request.count(http::field::host);
  if (hosts > 1 || (hosts == 0 && request.version() >= 11)) return ErrorAnswer(400, "head", "INVALID");
  if (const std::size_t codings = request.count(http::field::transfer_encoding);
      codings > 1 || (codings == 1 && !beast::iequals(request[http::field::transfer_encoding], "chunked"))) {
    return ErrorAnswer(400, "head", "INVALID");
  }
  if (const auto coding = request[http::field::content_encoding];
      !coding.empty() && !beast::iequals(coding, "identity")) {
    return ErrorAnswer(400, "body", "INVALID");
  }
  return std::nullopt;
}

enum class Route { Requests, Pushes, File };

std::optional<Route> RouteOf(const HttpRequest& request, std::string& fileName) {
  std::string_view path = request.target();
  path = path.substr(0, path.find('?'));
  if (request.method() == http::verb::post && path == "/requests") return Route::Requests;
  if (request.method() == http::verb::post && path == "/pushes") return Route::Pushes;
  constexpr std::string_view FILES = "/files/";
  if (request.method() == http::verb::get && path.starts_with(FILES) && path.size() > FILES.size() &&
      path.size() <= FILES.size() + MAX_FILE_NAME) {
    fileName = path.substr(FILES.size());
    return Route::File;
  }
  return std::nullopt;
}

// A long poll to hold: the account, the cursor, and the token that the cap counts by.
struct Park {
  std::string userId;
  std::int64_t cursor;
  std::string token;
};

// A batch that may wait for password hashes, to be answered on the hashing lane.
struct Hashing {
  Json batch;
};

using Outcome = std::variant<HttpAnswer, Park, Hashing>;

// What a worker made of a request, and the answer's bytes counted against the budget from the moment they exist.
struct Done {
  Outcome outcome;
  std::shared_ptr<Reservation> held;
};

// A request that ends its connection: with a refusal, or without a word when the client has left.
struct Ending {
  std::optional<HttpAnswer> refusal;
};

std::string ForwardedFor(const HttpRequest& request) {
  std::string joined;
  for (auto [field, end] = request.equal_range("X-Forwarded-For"); field != end; ++field) {
    if (!joined.empty()) joined += ',';
    joined += field->value();
  }
  return joined;
}

}  // namespace

class HttpFront::Loop {
 public:
  Loop(Server& server, FrontLimits limits) : m_server(server), m_limits(std::move(limits)) {}
  ~Loop() { Stop(); }

  std::optional<int> Listen(const std::string& host, int port);
  FrontCounts Counts() const {
    const std::lock_guard lock(m_countsMutex);
    return m_counts;
  }

 private:
  // A connection's socket, its input, and its place among its address's connections.
  struct Connection {
    beast::tcp_stream stream;
    beast::flat_buffer input{INPUT_BYTES};
    // Ends the head or the body that is being read, and stands for the stream's deadline where there is an answer
    // to give: the stream's own closes the socket.
    asio::steady_timer deadline{stream.get_executor()};
    unsigned deadlineRound = 0;
    bool late = false;
    asio::ip::address peer;
    bool proxied = false;
    // Its place among the connections in all, and among its address's.
    Seat place;
    Seat household;
    // Whom its requests speak for, as the limits count it.
    std::string client;
    // Given up, while it waited for a request, for a connection of a smaller household.
    bool evicted = false;
  };
  using WaitingList = std::list<Connection*>;

  // A connection's place among those that wait for a request, while it does.
  class Waiting {
   public:
    Waiting(std::map<std::string, WaitingList>& all, Connection& connection);
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting();

   private:
    std::map<std::string, WaitingList>& m_all;
    Connection& m_connection;
    std::optional<WaitingList::iterator> m_place;
  };

  void Stop();
  awaitable<void> Accept();
  void RefuseForLackOfDescriptors();
  // Whether a waiting connection of an address with more connections than `client`'s has made way for it.
  bool MakeWayFor(const std::string& client);
  awaitable<void> Serve(tcp::socket socket);
  // Reads, handles and answers one request; false when the connection is to end.
  awaitable<bool> ServeOne(const std::shared_ptr<Connection>& shared, bool first);
  static void Arm(const std::shared_ptr<Connection>& connection, std::chrono::milliseconds time);
  static void Disarm(Connection& connection);
  awaitable<error_code> ReadMore(Connection& connection);
  awaitable<std::optional<Ending>> ReadHead(Connection& connection, RequestParser& parser);
  awaitable<std::optional<Ending>> ReadBody(Connection& connection, RequestParser& parser, Reservation& body);
  std::optional<HttpAnswer> TakeClient(Connection& connection, const HttpRequest& request);
  awaitable<Done> OnWorker(WorkQueue& lane, const std::string& address, std::function<Outcome()> task);
  // When bodies and answers in flight leave no room for another request: in all, or of the address's share.
  std::optional<HttpAnswer> RefusalOfBudget(const std::string& address) const;
  Outcome Handle(Route route, const std::string& body, const std::string& address);
  HttpAnswer Exchange(const Json& batch, const std::string& address);
  // The answer to a long poll, none when the client leaves first.
  awaitable<std::optional<HttpAnswer>> Hold(Connection& connection, const Park& park);
  awaitable<bool> WatchPeer(Connection& connection);
  void Wake(const std::string& userId);
  awaitable<void> Write(Connection& connection, HttpAnswer answer, std::shared_ptr<Reservation> held, bool keepAlive,
                        bool& written);
  awaitable<void> Refuse(Connection& connection, HttpAnswer answer);
  awaitable<void> Drain(Connection& connection);

  Server& m_server;
  const FrontLimits m_limits;
  int m_maxConnections = 0;
  std::optional<asio::io_context> m_io;
  std::optional<tcp::acceptor> m_acceptor;
  std::optional<WorkQueue> m_work;
  // Sign-ins, whose hashes would otherwise fill the workers above.
  std::optional<WorkQueue> m_hashing;
  std::thread m_thread;
  // A descriptor kept to be given up when there are no others, to refuse a connection with.
  int m_spare = -1;

  MemoryBudget m_budget{m_limits.memoryBudget};
  // Only the loop's thread touches these.
  int m_connections = 0;
  int m_refusing = 0;
  std::map<std::string, int> m_connectionsByAddress;
  // The oldest first; what is left of a list when its connections go.
  std::map<std::string, WaitingList> m_waiting;
  int m_polls = 0;
  std::map<std::string, int> m_pollsByToken;
  std::map<std::string, int> m_pollsByAddress;
  // Held polls by account, to be woken by pushes.
  std::multimap<std::string, asio::steady_timer*> m_parked;
  bool m_released = false;
  // Kept by the loop's thread, read by any.
  mutable std::mutex m_countsMutex;
  FrontCounts m_counts;
};

std::optional<int> HttpFront::Loop::Listen(const std::string& host, int port) {
  m_io.emplace(1);
  error_code error;
  tcp::endpoint endpoint;
  if (const auto address = asio::ip::make_address(host, error); !error) {
    endpoint = {address, static_cast<std::uint16_t>(port)};
  } else {
    tcp::resolver resolver(*m_io);
    const auto found = resolver.resolve(host, std::to_string(port), error);
    if (error || found.empty()) return std::nullopt;
    endpoint = *found.begin();
  }
  tcp::acceptor& acceptor = m_acceptor.emplace(*m_io);
  acceptor.open(endpoint.protocol(), error);
  if (error) return std::nullopt;
  // "::" takes IPv4 clients too.
  if (endpoint.address().is_v6()) acceptor.set_option(asio::ip::v6_only(false), error);
  // Not SO_REUSEPORT, under which a second server would silently take half of the players.
  acceptor.set_option(asio::socket_base::reuse_address(true), error);
  acceptor.bind(endpoint, error);
  // After a chat message a whole clan polls again at once.
  if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) return std::nullopt;
  const int boundPort = acceptor.local_endpoint().port();

  m_maxConnections = m_limits.connections;
  if (rlimit descriptors{}; getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur != RLIM_INFINITY) {
    m_maxConnections = static_cast<int>(
        std::min<rlim_t>(static_cast<rlim_t>(m_maxConnections),
                         descriptors.rlim_cur - std::min<rlim_t>(descriptors.rlim_cur, DESCRIPTOR_RESERVE)));
  }
  m_spare = open("/dev/null", O_RDONLY | O_CLOEXEC);

  m_work.emplace(m_limits.workers, m_limits.workingPerAddress, static_cast<std::size_t>(m_limits.waitingRequests));
  m_hashing.emplace(m_server.HashingBatches(), 1, static_cast<std::size_t>(m_limits.waitingRequests));
  m_server.Pushes().SetListener(
      [this](const std::string& userId) { asio::post(*m_io, [this, userId] { Wake(userId); }); });
  asio::co_spawn(*m_io, Accept(), asio::detached);
  m_thread = std::thread([this] { m_io->run(); });
  return boundPort;
}

void HttpFront::Loop::Stop() {
  if (!m_thread.joinable()) return;
  m_server.Pushes().SetListener({});
  m_io->stop();
  m_thread.join();
  // The jobs under way end, and the waiting ones go with the connections that wait for them.
  m_work.reset();
  m_hashing.reset();
  m_acceptor.reset();
  m_io.reset();
  if (m_spare >= 0) close(m_spare);
}

awaitable<void> HttpFront::Loop::Accept() {
  while (true) {
    auto [error, socket] = co_await m_acceptor->async_accept(ON_LOOP);
    if (error == asio::error::operation_aborted) co_return;
    if (error == asio::error::no_descriptors || error.value() == ENFILE || error == asio::error::no_buffer_space ||
        error == asio::error::no_memory) {
      RefuseForLackOfDescriptors();
      // Rather than spin while nothing can be taken.
      asio::steady_timer pause(*m_io, std::chrono::milliseconds(10));
      co_await pause.async_wait(ON_LOOP);
      continue;
    }
    if (error) continue;
    asio::co_spawn(*m_io, Serve(std::move(socket)), [](const std::exception_ptr& failure) {
      try {
        if (failure) std::rethrow_exception(failure);
      } catch (const std::exception& what) {
        Log::Error("The front failed to serve a connection: {}", what.what());
      }
    });
  }
}

// Out of descriptors in spite of the reserve: the spare one takes the waiting connection, which is refused at once,
// rather than leave it and every later one hanging in the backlog.
void HttpFront::Loop::RefuseForLackOfDescriptors() {
  if (m_spare < 0) return;
  close(m_spare);
  const int socket = accept4(m_acceptor->native_handle(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (socket >= 0) {
    static const std::string refusal = [] {
      HttpAnswer answer = ErrorAnswer(503, "server", "BUSY");
      answer.keep_alive(false);
      std::ostringstream text;
      text << answer;
      return text.str();
    }();
    [[maybe_unused]] const ssize_t sent = send(socket, refusal.data(), refusal.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    shutdown(socket, SHUT_WR);
    close(socket);
  }
  m_spare = open("/dev/null", O_RDONLY | O_CLOEXEC);
}

awaitable<void> HttpFront::Loop::Serve(tcp::socket socket) {
  error_code error;
  const tcp::endpoint peer = socket.remote_endpoint(error);
  if (error) co_return;
  socket.set_option(tcp::no_delay(true), error);
  const auto shared = std::make_shared<Connection>(beast::tcp_stream(std::move(socket)));
  Connection& connection = *shared;
  connection.peer = peer.address();
  connection.proxied = m_limits.trustedProxies.Trusts(connection.peer);
  connection.client = AddressKey(connection.peer);

  // A trusted proxy speaks for many households; each of its requests says for which.
  if (!connection.proxied && CountOf(m_connectionsByAddress, connection.client) >= m_limits.connectionsPerAddress) {
    co_await Refuse(connection, ErrorAnswer(429, "address", "TOO_MANY"));
    co_return;
  }
  if (m_connections >= m_maxConnections && (connection.proxied || !MakeWayFor(connection.client))) {
    co_await Refuse(connection, ErrorAnswer(503, "server", "BUSY"));
    co_return;
  }
  connection.place = Seat(m_connections);
  if (!connection.proxied) connection.household = Seat(m_connectionsByAddress, connection.client);
  for (bool first = true; co_await ServeOne(shared, first); first = false) {
  }
}

HttpFront::Loop::Waiting::Waiting(std::map<std::string, WaitingList>& all, Connection& connection)
    : m_all(all), m_connection(connection) {
  if (connection.proxied) return;
  WaitingList& list = all[connection.client];
  m_place = list.insert(list.end(), &connection);
}

HttpFront::Loop::Waiting::~Waiting() {
  if (!m_place || m_connection.evicted) return;
  const auto found = m_all.find(m_connection.client);
  found->second.erase(*m_place);
  if (found->second.empty()) m_all.erase(found);
}

bool HttpFront::Loop::MakeWayFor(const std::string& client) {
  const int own = CountOf(m_connectionsByAddress, client);
  const std::map<std::string, int>::value_type* largest = nullptr;
  for (const auto& household : m_connectionsByAddress) {
    if (household.second > own + 1 && m_waiting.contains(household.first) &&
        (!largest || household.second > largest->second)) {
      largest = &household;
    }
  }
  if (!largest) return false;
  const auto found = m_waiting.find(largest->first);
  Connection& given = *found->second.front();
  found->second.pop_front();
  if (found->second.empty()) m_waiting.erase(found);
  given.evicted = true;
  error_code ignored;
  given.stream.socket().cancel(ignored);
  return true;
}

awaitable<bool> HttpFront::Loop::ServeOne(const std::shared_ptr<Connection>& shared, bool first) {
  Connection& connection = *shared;
  // Until its head is in, it may be given up for a connection of a smaller household when all places are taken.
  std::optional<Waiting> waiting(std::in_place, m_waiting, connection);
  // A kept connection idles until its next request begins; the head's deadline runs from its first byte.
  if (!first && connection.input.size() == 0) {
    connection.input.shrink_to_fit();
    connection.stream.expires_after(m_limits.idleTimeout);
    if (co_await ReadMore(connection)) {
      co_await Drain(connection);
      co_return false;
    }
  }
  RequestParser parser;
  parser.header_limit(MAX_HEAD_BYTES);
  parser.body_limit(BACKEND_MAX_BATCH_BYTES);
  Arm(shared, m_limits.headDeadline);
  if (std::optional<Ending> ending = co_await ReadHead(connection, parser)) {
    if (ending->refusal) co_await Refuse(connection, std::move(*ending->refusal));
    co_return false;
  }
  Disarm(connection);
  waiting.reset();
  const HttpRequest& head = parser.get();
  const bool keepAlive = head.keep_alive();
  std::string fileName;
  const std::optional<Route> route = RouteOf(head, fileName);
  std::optional<HttpAnswer> refusal = RefusalOfHead(head);
  if (!refusal && !route) refusal = ErrorAnswer(404, "path", "UNKNOWN");
  if (!refusal) refusal = TakeClient(connection, head);
  Reservation body(m_budget, connection.client);
  const std::size_t length = parser.content_length().value_or(0);
  if (!refusal) refusal = RefusalOfBudget(connection.client);
  if (!refusal &&
      (!body.TryGrow(
          length, length <= SMALL_BODY_BYTES ? m_budget.Limit() : m_budget.Limit() / 8 * LARGE_BODIES_SHARE_EIGHTHS))) {
    refusal = ErrorAnswer(503, "server", "BUSY");
  }
  if (refusal) {
    co_await Refuse(connection, std::move(*refusal));
    co_return false;
  }

  Arm(shared, m_limits.bodyDeadline);
  if (beast::iequals(head[http::field::expect], "100-continue") && !parser.is_done()) {
    http::response<http::empty_body> proceed(http::status::continue_, 11);
    auto [error, written] = co_await http::async_write(connection.stream, proceed, ON_LOOP);
    if (error) co_return false;
  }
  if (std::optional<Ending> ending = co_await ReadBody(connection, parser, body)) {
    if (ending->refusal) co_await Refuse(connection, std::move(*ending->refusal));
    co_return false;
  }
  Disarm(connection);

  connection.stream.expires_never();
  Done done = co_await OnWorker(
      *m_work, connection.client,
      [this, route = *route, content = route == Route::File ? std::move(fileName) : parser.release().body(),
       address = connection.client] { return Handle(route, content, address); });
  if (Hashing* hashing = std::get_if<Hashing>(&done.outcome)) {
    done = co_await OnWorker(
        *m_hashing, connection.client,
        [this, batch = std::move(hashing->batch), address = connection.client] { return Exchange(batch, address); });
  }
  body.Release();
  std::optional<HttpAnswer> answer;
  if (const Park* park = std::get_if<Park>(&done.outcome)) {
    answer = co_await Hold(connection, *park);
    if (!answer) co_return false;
  } else {
    answer = std::move(std::get<HttpAnswer>(done.outcome));
  }
  bool written = false;
  co_await Write(connection, std::move(*answer), std::move(done.held), keepAlive, written);
  if (written && !keepAlive) co_await Drain(connection);
  const bool goesOn = written && keepAlive;
  co_return goesOn;
}

// The stream's own deadline, a little later, bounds the time whatever happens; the connection's answers it.
void HttpFront::Loop::Arm(const std::shared_ptr<Connection>& connection, std::chrono::milliseconds time) {
  const Clock::time_point end = Clock::now() + time;
  connection->late = false;
  connection->stream.expires_at(end + REFUSAL_TIME);
  connection->deadline.expires_at(end);
  connection->deadline.async_wait(
      [weak = std::weak_ptr(connection), round = ++connection->deadlineRound](const error_code& error) {
        const std::shared_ptr<Connection> late = weak.lock();
        if (error || !late || late->deadlineRound != round) return;
        late->late = true;
        error_code ignored;
        late->stream.socket().cancel(ignored);
      });
}

void HttpFront::Loop::Disarm(Connection& connection) {
  ++connection.deadlineRound;
  connection.deadline.cancel();
  connection.stream.expires_never();
}

// An error when nothing more came: the deadline, the peer's close, or input past its bound.
awaitable<error_code> HttpFront::Loop::ReadMore(Connection& connection) {
  if (connection.evicted) co_return asio::error::operation_aborted;
  beast::flat_buffer& input = connection.input;
  const std::size_t room = input.max_size() - input.size();
  if (room == 0) co_return http::error::buffer_overflow;
  auto [error, count] = co_await connection.stream.async_read_some(input.prepare(std::min(room, READ_BYTES)), ON_LOOP);
  input.commit(count);
  if (connection.late && (error == asio::error::operation_aborted || error == beast::error::timeout)) {
    co_return beast::error::timeout;
  }
  co_return error;
}

// None when the head is in.
awaitable<std::optional<Ending>> HttpFront::Loop::ReadHead(Connection& connection, RequestParser& parser) {
  while (true) {
    if (connection.input.size() > 0) {
      error_code error;
      connection.input.consume(parser.put(connection.input.data(), error));
      if (parser.is_header_done()) co_return std::nullopt;
      if (error != http::error::need_more) co_return Ending{MalformedAnswer(error, "head")};
      if (HasBareLineFeed(connection.input)) co_return Ending{ErrorAnswer(400, "head", "INVALID")};
    }
    const error_code error = co_await ReadMore(connection);
    if (connection.evicted) co_return Ending{ErrorAnswer(503, "server", "BUSY")};
    if (error == beast::error::timeout) co_return Ending{ErrorAnswer(408, "head", "TIMEOUT")};
    if (error == http::error::buffer_overflow) co_return Ending{ErrorAnswer(400, "head", "INVALID")};
    if (error) co_return Ending();
  }
}

awaitable<std::optional<Ending>> HttpFront::Loop::ReadBody(Connection& connection, RequestParser& parser,
                                                           Reservation& body) {
  parser.eager(true);
  const bool chunked = parser.chunked();
  std::size_t taken = 0;
  while (!parser.is_done()) {
    if (connection.input.size() > 0) {
      error_code error;
      const std::size_t used = parser.put(connection.input.data(), error);
      connection.input.consume(used);
      taken += used;
      if (error && error != http::error::need_more) co_return Ending{MalformedAnswer(error, "body")};
      if (taken > BACKEND_MAX_BATCH_BYTES + MAX_FRAMING_BYTES) co_return Ending{ErrorAnswer(400, "body", "INVALID")};
      // A chunked body says its size as it comes.
      if (chunked && !body.TryGrow(parser.get().body().capacity(), m_budget.Limit() / 8 * LARGE_BODIES_SHARE_EIGHTHS)) {
        co_return Ending{ErrorAnswer(503, "server", "BUSY")};
      }
      if (parser.is_done()) break;
      if (used > 0 && !error) continue;
    }
    const error_code error = co_await ReadMore(connection);
    if (error == beast::error::timeout) co_return Ending{ErrorAnswer(408, "body", "TIMEOUT")};
    if (error == http::error::buffer_overflow) co_return Ending{ErrorAnswer(400, "body", "INVALID")};
    if (error) co_return Ending();
  }
  co_return std::nullopt;
}

// Behind a trusted proxy, the connection speaks for the client that the request names, and counts among its
// household's connections.
std::optional<HttpAnswer> HttpFront::Loop::TakeClient(Connection& connection, const HttpRequest& request) {
  if (!connection.proxied) return std::nullopt;
  const asio::ip::address client = m_limits.trustedProxies.ClientOf(connection.peer, ForwardedFor(request));
  connection.client = AddressKey(client);
  if (client == connection.peer) {
    connection.household = Seat();
    return std::nullopt;
  }
  if (connection.household.Key() == connection.client) return std::nullopt;
  connection.household = Seat();
  if (CountOf(m_connectionsByAddress, connection.client) >= m_limits.connectionsPerAddress) {
    return ErrorAnswer(429, "address", "TOO_MANY");
  }
  connection.household = Seat(m_connectionsByAddress, connection.client);
  return std::nullopt;
}

awaitable<Done> HttpFront::Loop::OnWorker(WorkQueue& lane, const std::string& address, std::function<Outcome()> task) {
  co_return co_await asio::async_initiate<decltype(asio::use_awaitable), void(Done)>(
      [this, &lane, &address](auto handler, std::function<Outcome()> work) {
        auto waiting = std::make_shared<decltype(handler)>(std::move(handler));
        const auto executor = asio::get_associated_executor(*waiting, m_io->get_executor());
        const bool queued = lane.Push(address, [this, waiting, executor, holder = address, work = std::move(work)] {
          Done done;
          try {
            done.outcome = work();
          } catch (const std::exception& failure) {
            // The server answers its own failures; whatever comes this far must not end the process.
            Log::Error("The front failed to serve a request: {}", failure.what());
            done.outcome = ErrorAnswer(500, "server", "FAILED");
          }
          if (const HttpAnswer* answer = std::get_if<HttpAnswer>(&done.outcome)) {
            done.held = std::make_shared<Reservation>(m_budget, holder);
            done.held->Grow(answer->body().size());
          }
          asio::post(executor, [waiting, done = std::move(done)]() mutable { std::move (*waiting)(std::move(done)); });
        });
        if (!queued) {
          asio::post(executor, [waiting]() mutable { std::move (*waiting)(Done{ErrorAnswer(503, "server", "BUSY")}); });
        }
      },
      asio::use_awaitable, std::move(task));
}

std::optional<HttpAnswer> HttpFront::Loop::RefusalOfBudget(const std::string& address) const {
  if (m_budget.HeldBy(address) >= m_budget.Limit() / ADDRESS_SHARE_DIVISOR)
    return ErrorAnswer(429, "address", "TOO_MANY");
  if (m_budget.Full()) return ErrorAnswer(503, "server", "BUSY");
  return std::nullopt;
}

Outcome HttpFront::Loop::Handle(Route route, const std::string& body, const std::string& address) {
  // Answers made meanwhile may have filled the budget, or the address's share of it, since the request came.
  if (std::optional<HttpAnswer> refusal = RefusalOfBudget(address)) return std::move(*refusal);
  if (route == Route::File) {
    std::optional<std::string> bytes = m_server.File(body);
    return bytes ? MakeAnswer(http::status::ok, std::move(*bytes), "application/octet-stream")
                 : ErrorAnswer(404, "file", "UNKNOWN");
  }
  const std::optional<Json> message = Json::Parse(body);
  if (!message) return ErrorAnswer(400, "body", "INVALID");
  if (route == Route::Requests) {
    if (m_server.MayHash(*message)) return Hashing{std::move(*message)};
    return Exchange(*message, address);
  }

  const std::string token = (*message)["token"].AsString();
  std::string userId = m_server.AccountOfToken(token);
  if (userId.empty()) return ErrorAnswer(400, "authentication", "NOTAUTHORIZED");
  return Park{std::move(userId), (*message)["cursor"].AsInt64(), token};
}

HttpAnswer HttpFront::Loop::Exchange(const Json& batch, const std::string& address) {
  Server::AnswerText answer = m_server.ExchangeText(batch, WallClock::SystemUtcNow(), address);
  return MakeAnswer(answer.refused ? http::status::bad_request : http::status::ok, std::move(answer.text));
}

awaitable<std::optional<HttpAnswer>> HttpFront::Loop::Hold(Connection& connection, const Park& park) {
  Json news = m_server.Pushes().Collect(park.userId, park.cursor, {});
  if (!news["pushes"].Items().empty() || m_released) co_return JsonAnswer(news);
  if (CountOf(m_pollsByToken, park.token) >= m_limits.pollsPerToken) co_return ErrorAnswer(429, "token", "TOO_MANY");
  if (CountOf(m_pollsByAddress, connection.client) >= m_limits.pollsPerAddress) {
    co_return ErrorAnswer(429, "address", "TOO_MANY");
  }
  if (m_polls >= m_limits.polls) co_return ErrorAnswer(503, "server", "BUSY");
  const Seat seats[] = {Seat(m_polls), Seat(m_pollsByToken, park.token), Seat(m_pollsByAddress, connection.client)};

  asio::steady_timer timer(connection.stream.get_executor());
  const auto parked = m_parked.emplace(park.userId, &timer);
  const struct Unpark {
    std::multimap<std::string, asio::steady_timer*>& all;
    std::multimap<std::string, asio::steady_timer*>::iterator which;
    ~Unpark() { all.erase(which); }
  } unpark{m_parked, parked};

  using namespace asio::experimental::awaitable_operators;
  const Clock::time_point deadline = Clock::now() + m_limits.longPoll;
  while (true) {
    timer.expires_at(deadline);
    const auto woken = co_await (timer.async_wait(ON_LOOP) || WatchPeer(connection));
    if (woken.index() == 1) co_return std::nullopt;
    news = m_server.Pushes().Collect(park.userId, park.cursor, {});
    if (!news["pushes"].Items().empty() || m_released || Clock::now() >= deadline) co_return JsonAnswer(news);
  }
}

// Returns when the peer closes or resets the connection while its poll is held. Whatever it sends meanwhile waits
// in its input, as far as that goes.
awaitable<bool> HttpFront::Loop::WatchPeer(Connection& connection) {
  beast::flat_buffer& input = connection.input;
  while (true) {
    const std::size_t room = input.max_size() - input.size();
    if (room == 0) {
      auto [error] = co_await connection.stream.socket().async_wait(tcp::socket::wait_error, ON_LOOP);
      co_return error != asio::error::operation_aborted;
    }
    auto [error, count] =
        co_await connection.stream.socket().async_read_some(input.prepare(std::min(room, READ_BYTES)), ON_LOOP);
    input.commit(count);
    if (error == asio::error::operation_aborted) co_return false;
    if (error) co_return true;
  }
}

void HttpFront::Loop::Wake(const std::string& userId) {
  // An empty account stands for all, at the close of the pushes.
  if (userId.empty()) m_released = true;
  const auto [first, last] =
      userId.empty() ? std::pair(m_parked.begin(), m_parked.end()) : m_parked.equal_range(userId);
  for (auto parked = first; parked != last; ++parked) parked->second->cancel();
}

// An answer that is made counts against the budget, by `held`, while it waits to be taken, and holds up new bodies.
awaitable<void> HttpFront::Loop::Write(Connection& connection, HttpAnswer answer, std::shared_ptr<Reservation> held,
                                       bool keepAlive, bool& written) {
  answer.keep_alive(keepAlive);
  connection.stream.expires_after(m_limits.answerDeadline);
  auto [error, count] = co_await http::async_write(connection.stream, answer, ON_LOOP);
  written = !error;
  held.reset();
}

awaitable<void> HttpFront::Loop::Refuse(Connection& connection, HttpAnswer answer) {
  Disarm(connection);
  // A refused connection no longer counts as its address's, only among the refusals, which are few at a time.
  connection.place = Seat();
  connection.household = Seat();
  if (m_refusing >= REFUSALS_AT_ONCE) co_return;
  const Seat refusing(m_refusing);
  answer.keep_alive(false);
  connection.stream.expires_after(REFUSAL_TIME);
  auto [error, count] = co_await http::async_write(connection.stream, answer, ON_LOOP);
  if (!error) co_await Drain(connection);
}

// Ends the connection without a reset: says that nothing more comes, and reads what the client still sends for a
// moment, so that its unread input does not make the system discard the answer.
awaitable<void> HttpFront::Loop::Drain(Connection& connection) {
  Disarm(connection);
  error_code error;
  connection.stream.socket().shutdown(tcp::socket::shutdown_send, error);
  connection.stream.expires_after(REFUSAL_TIME);
  // What is drained is never looked at: every connection reads it into the same place, and the system discards it
  // there without copying, so that refusing a flood of large bodies costs the loop little.
  static std::array<char, DRAIN_BYTES> ignored;
  for (std::size_t drained = 0; !error && drained < MAX_DRAINED_BYTES;) {
    std::size_t count = 0;
    std::tie(error, count) = co_await connection.stream.socket().async_receive(
        asio::buffer(ignored), static_cast<asio::socket_base::message_flags>(MSG_TRUNC), ON_LOOP);
    drained += count;
  }
}

HttpFront::HttpFront(Server& server, FrontLimits limits) : m_loop(std::make_unique<Loop>(server, std::move(limits))) {}

HttpFront::~HttpFront() = default;

std::optional<int> HttpFront::Listen(const std::string& host, int port) { return m_loop->Listen(host, port); }

FrontCounts HttpFront::Counts() const { return m_loop->Counts(); }

}  // namespace Quindle::Backend
