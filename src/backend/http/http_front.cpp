#include "backend/http/http_front.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <mutex>
#include <sstream>
#include <thread>
#include <variant>

#include "backend/http/arriving_body.h"
#include "backend/http/budget_policy.h"
#include "backend/http/connection.h"
#include "backend/http/long_polls.h"
#include "backend/http/memory_trim.h"
#include "backend/http/refusal.h"
#include "backend/http/roster.h"
#include "backend/http/work_queue.h"
#include "backend/http/worker_turn.h"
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
using HttpHead = http::request_header<>;
using HttpAnswer = http::response<http::string_body>;
using RequestParser = http::request_parser<ArrivingBody>;

constexpr auto ON_LOOP = Connection::ON_LOOP;

// A request's line and fields together, however they arrive.
constexpr std::size_t MAX_HEAD_BYTES = 8192;
// Chunk lines and trailers of one request, beyond its head and its body.
constexpr std::size_t MAX_FRAMING_BYTES = 64 * 1024;
constexpr std::size_t MAX_FILE_NAME = 200;
// A refusal, and a connection's last answer, is followed by reading the client's remaining input for at most this
// long, so that closing does not reset the connection before the answer is read.
constexpr std::chrono::milliseconds REFUSAL_TIME{1000};
constexpr std::size_t MAX_DRAINED_BYTES = BACKEND_MAX_BATCH_BYTES + MAX_HEAD_BYTES;
// Descriptors kept from connections: for the database, the refusals, and the refusal of last resort.
constexpr int DESCRIPTOR_RESERVE = 256;
constexpr int REFUSALS_AT_ONCE = DESCRIPTOR_RESERVE / 2;
constexpr std::chrono::seconds TRIM_PERIOD{1};

HttpAnswer MakeAnswer(http::status status, std::string body, const char* type = "application/json") {
  HttpAnswer answer(status, 11);
  if (!body.empty()) answer.set(http::field::content_type, type);
  answer.body() = std::move(body);
  answer.prepare_payload();
  return answer;
}

HttpAnswer AnswerOf(const Refused& refusal) {
  return MakeAnswer(static_cast<http::status>(refusal.status),
                    Json::Object({{"error", Json::Object({{refusal.field, refusal.code}})}}).Dump());
}

// Beast's reading of a head or a body, as a refusal of the field at fault.
Refused MalformedRefusal(const error_code& error, const Refused& atFault) {
  if (error == http::error::body_limit || error == http::error::bad_content_length) return BODY_INVALID;
  return atFault;
}

// Lines end in CR LF, and a head in which one does not would otherwise wait for its deadline.
bool HasBareLineFeed(std::string_view text) {
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
    if (at == 0 || text[at - 1] != '\r') return true;
  }
  return false;
}

// The policy of a head that Beast has read: exactly one Host (at most one before HTTP/1.1), no transfer coding but
// chunked alone, and no content coding.
std::optional<Refused> RefusalOfHead(const HttpHead& request) {
  const std::size_t hosts = request.count(http::field::host);
  if (hosts > 1 || (hosts == 0 && request.version() >= 11)) return HEAD_INVALID;
  if (const std::size_t codings = request.count(http::field::transfer_encoding);
      codings > 1 || (codings == 1 && !beast::iequals(request[http::field::transfer_encoding], "chunked"))) {
    return HEAD_INVALID;
  }
  if (const auto coding = request[http::field::content_encoding];
      !coding.empty() && !beast::iequals(coding, "identity")) {
    return BODY_INVALID;
  }
  return std::nullopt;
}

enum class Route { Requests, Pushes, File };

std::optional<Route> RouteOf(const HttpHead& request, std::string& fileName) {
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

std::string ForwardedFor(const HttpHead& request) {
  std::string joined;
  for (auto [field, end] = request.equal_range("X-Forwarded-For"); field != end; ++field) {
    if (!joined.empty()) joined += ',';
    joined += field->value();
  }
  return joined;
}

// A long poll to hold: the account, the cursor, and the token that the cap counts by.
struct Park {
  std::string userId;
  std::int64_t cursor;
  std::string token;
};

// An answer, and its bytes counted against the budget from the moment they exist until they are taken.
struct Answered {
  HttpAnswer answer;
  std::shared_ptr<Reservation> held;
};

// A batch that may wait for password hashes, to be answered on the hashing lane, where it holds no ordinary worker.
struct Hashing {
  Json batch;
};

// What becomes of a request: its answer, a refusal that the connection outlives, a poll to hold, or a batch for the
// hashing lane.
using Outcome = std::variant<Answered, Refused, Park, Hashing>;

// A request being read: its parser and what the front has judged of it.
struct Asked {
  Asked() {
    parser.emplace();
    parser->header_limit(MAX_HEAD_BYTES);
    parser->body_limit(BACKEND_MAX_BATCH_BYTES);
  }
  // Gives back what the request holds, so that its refusal holds nothing.
  void Drop() {
    parser.reset();
    promise.reset();
    body.reset();
  }

  std::optional<RequestParser> parser;
  bool keepAlive = true;
  Route route = Route::Requests;
  std::string fileName;
  std::unique_ptr<BudgetPolicy::Promise> promise;
  std::shared_ptr<Reservation> body;
};

// A request that ends its connection: with a refusal, or without a word when the client has left.
struct Ending {
  std::optional<Refused> refusal;
};

}  // namespace

class HttpFront::Loop {
 public:
  Loop(Server& server, FrontLimits limits)
      : m_server(server),
        m_limits(std::move(limits)),
        m_pace{m_limits.minimumRate, m_limits.rateGrace},
        m_polls({m_limits.polls, m_limits.pollsPerToken, m_limits.pollsPerAddress}) {}
  ~Loop() { Shutdown(); }

  std::optional<int> Listen(const std::string& host, int port);
  FrontCounts Counts() const {
    FrontCounts counts;
    {
      const std::lock_guard lock(m_countsMutex);
      counts = m_counts;
    }
    counts.idle = m_roster.Idle();
    counts.held = m_budget.Budget().Used();
    return counts;
  }

 private:
  // One more in a count of the front's, for as long as it lives.
  class Counted {
   public:
    Counted(Loop& loop, int FrontCounts::* count) : m_loop(loop), m_count(count) { m_loop.Add(m_count, 1); }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() { m_loop.Add(m_count, -1); }

   private:
    Loop& m_loop;
    int FrontCounts::* m_count;
  };

  void Shutdown();
  awaitable<void> Accept();
  void RefuseForLackOfDescriptors();
  awaitable<void> Serve(tcp::socket socket);
  // A place among the connections for a newcomer, or its refusal.
  std::optional<Refused> Welcome(Connection& connection);
  // Reads, handles and answers one request; false when the connection is to end.
  awaitable<bool> ServeOne(Connection& connection, bool first);
  // Waits for a kept connection's next request to begin; false when it does not.
  awaitable<bool> Idle(Connection& connection);
  // None when the head is in.
  awaitable<std::optional<Ending>> ReadHead(Connection& connection, Asked& asked);
  // The policy of a request whose head is in: its route, its head, the client behind a proxy, the budget and the
  // caps. None when it may go on.
  std::optional<Refused> Admit(Connection& connection, Asked& asked);
  std::optional<Refused> TakeClient(Connection& connection, const HttpHead& request);
  awaitable<std::optional<Ending>> ReadBody(Connection& connection, Asked& asked);
  // Owes the rest of its phase at its pace: the roster ranks it by when that would cut it.
  void Owing(Connection& connection, bool waiting = false);
  awaitable<Outcome> Work(Connection& connection, Asked& asked);
  // Runs `task` on a worker of `lane`, within the connection's deadline.
  awaitable<Outcome> OnWorker(WorkQueue& lane, Connection& connection, std::function<Outcome()> task);
  Outcome Handle(Route route, std::string content, const std::string& address, Reservation& body);
  // A batch's answers, each kept only if the budget has room for it.
  Outcome Exchange(const Json& batch, const std::string& address);
  // The answer to a long poll; none when the client leaves first.
  awaitable<std::optional<Outcome>> Hold(Connection& connection, const Park& park);
  Outcome PollAnswer(const Json& news, const std::string& address);
  // Writes the answer or the refusal that the connection outlives; false when the connection is to end.
  awaitable<bool> Answer(Connection& connection, Outcome outcome, bool keepAlive);
  // Ends the connection with a refusal, which it no longer counts among the connections for.
  awaitable<void> Refuse(Connection& connection, const Refused& refusal);
  // Ends the connection without a reset, within its phase: says that nothing more comes, and reads what the client
  // still sends, so that its unread input does not make the system discard the answer.
  awaitable<void> Drain(Connection& connection);

  void Add(int FrontCounts::* count, int change);
  void CountRefusal(const Refused& refusal);
  void CountAnswer();

  Server& m_server;
  const FrontLimits m_limits;
  const Connection::Pace m_pace;
  int m_maxConnections = 0;
  std::optional<asio::io_context> m_io;
  std::optional<tcp::acceptor> m_acceptor;
  std::optional<WorkQueue> m_work;
  // Sign-ins, whose hashes would otherwise fill the workers above.
  std::optional<WorkQueue> m_hashing;
  std::optional<MemoryTrim> m_trim;
  std::thread m_thread;
  // A descriptor kept to be given up when there are no others, to refuse a connection with.
  int m_spare = -1;

  BudgetPolicy m_budget{m_limits.memoryBudget};
  // Only the loop's thread touches these.
  Roster m_roster{REFUSALS_AT_ONCE};
  LongPolls m_polls;
  // Kept by the loop's thread, read by any.
  mutable std::mutex m_countsMutex;
  FrontCounts m_counts;
  int m_connectionsPeak = 0;
  std::uint64_t m_answeredAtTrim = 0;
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
  m_trim.emplace(
      [this] {
        const std::lock_guard lock(m_countsMutex);
        const int connections = m_counts.connections;
        const int peak = std::exchange(m_connectionsPeak, connections);
        const std::uint64_t answered = m_counts.answered - std::exchange(m_answeredAtTrim, m_counts.answered);
        return m_budget.TrimReading(connections, peak, answered);
      },
      TRIM_PERIOD);
  m_server.Pushes().SetListener(
      [this](const std::string& userId) { asio::post(*m_io, [this, userId] { m_polls.Wake(userId); }); });
  asio::co_spawn(*m_io, Accept(), [](const std::exception_ptr& failure) {
    if (failure) Log::Error("The front stopped accepting connections");
  });
  m_thread = std::thread([this] { m_io->run(); });
  return boundPort;
}

void HttpFront::Loop::Shutdown() {
  if (!m_thread.joinable()) return;
  m_server.Pushes().SetListener({});
  m_io->stop();
  m_thread.join();
  // The jobs under way end, and the waiting ones go with the connections that wait for them.
  m_work.reset();
  m_hashing.reset();
  m_trim.reset();
  m_acceptor.reset();
  m_io.reset();
  if (m_spare >= 0) close(m_spare);
}

awaitable<void> HttpFront::Loop::Accept() {
  while (true) {
    try {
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
    } catch (const std::exception& failure) {
      // A connection that could not be taken on; the next may be.
      Log::Error("The front failed to accept a connection: {}", failure.what());
    }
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
      HttpAnswer answer = AnswerOf(SERVER_BUSY);
      answer.keep_alive(false);
      std::ostringstream text;
      text << answer;
      return text.str();
    }();
    [[maybe_unused]] const ssize_t sent = send(socket, refusal.data(), refusal.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    shutdown(socket, SHUT_WR);
    close(socket);
    CountRefusal(SERVER_BUSY);
  }
  m_spare = open("/dev/null", O_RDONLY | O_CLOEXEC);
}

awaitable<void> HttpFront::Loop::Serve(tcp::socket socket) {
  error_code error;
  const tcp::endpoint peer = socket.remote_endpoint(error);
  if (error) co_return;
  socket.set_option(tcp::no_delay(true), error);
  const auto shared = std::make_shared<Connection>(std::move(socket), m_roster);
  Connection& connection = *shared;
  const Counted open(*this, &FrontCounts::connections);
  connection.peer = Unmapped(peer.address());
  connection.proxied = m_limits.trustedProxies.Trusts(connection.peer);
  connection.client = AddressKey(connection.peer);
  if (const std::optional<Refused> refusal = Welcome(connection)) {
    co_await Refuse(connection, *refusal);
    co_return;
  }
  for (bool first = true; co_await ServeOne(connection, first); first = false) {
  }
}

std::optional<Refused> HttpFront::Loop::Welcome(Connection& connection) {
  // A trusted proxy speaks for many households; each of its requests says for which.
  const std::string household = connection.proxied ? std::string() : connection.client;
  if (!connection.proxied && m_roster.MembersOf(household) >= m_limits.connectionsPerAddress) return ADDRESS_TOO_MANY;
  if (m_roster.Members() >= m_maxConnections && !m_roster.MakeWay()) return SERVER_BUSY;
  // Its first request's head is due from now.
  connection.For(m_limits.headDeadline, m_pace);
  m_roster.Join(connection.place, household, connection.Due());
  return std::nullopt;
}

awaitable<bool> HttpFront::Loop::ServeOne(Connection& connection, bool first) {
  if (!first && connection.input.size() == 0 && !co_await Idle(connection)) co_return false;
  // From the connection, or from the first byte of a later request.
  if (!first) connection.For(m_limits.headDeadline, m_pace);
  Owing(connection, connection.input.size() == 0);
  Asked asked;
  std::optional<Ending> ending = co_await ReadHead(connection, asked);
  if (!ending) {
    if (const std::optional<Refused> refusal = Admit(connection, asked)) ending = Ending{refusal};
  }
  if (!ending) ending = co_await ReadBody(connection, asked);
  if (ending) {
    asked.Drop();
    if (ending->refusal) co_await Refuse(connection, *ending->refusal);
    co_return false;
  }
  Outcome outcome = co_await Work(connection, asked);
  if (const Park* park = std::get_if<Park>(&outcome)) {
    std::optional<Outcome> held = co_await Hold(connection, *park);
    if (!held) co_return false;
    outcome = std::move(*held);
  }
  // It gave way meanwhile.
  if (connection.place.Cut()) {
    co_await Refuse(connection, SERVER_BUSY);
    co_return false;
  }
  co_return co_await Answer(connection, std::move(outcome), asked.keepAlive && !connection.overrun);
}

void HttpFront::Loop::Owing(Connection& connection, bool waiting) {
  m_roster.Enter(connection.place, Roster::Phase::Owing, connection.Due(), waiting);
}

awaitable<bool> HttpFront::Loop::Idle(Connection& connection) {
  m_roster.Enter(connection.place, Roster::Phase::Resting, {}, true);
  connection.input.shrink_to_fit();
  connection.For(m_limits.idleTimeout);
  switch (co_await connection.ReadSome()) {
    case Stop::None: co_return true;
    case Stop::Cut: co_await Refuse(connection, SERVER_BUSY); co_return false;
    case Stop::Late:
      connection.For(REFUSAL_TIME);
      co_await Drain(connection);
      co_return false;
    default:
      // The client has gone.
      co_return false;
  }
}

awaitable<std::optional<Ending>> HttpFront::Loop::ReadHead(Connection& connection, Asked& asked) {
  RequestParser& parser = *asked.parser;
  // Given to the parser so far: a head is refused once it is longer than its bound, however it arrives.
  std::size_t given = 0;
  while (true) {
    if (connection.place.Cut()) co_return Ending{SERVER_BUSY};
    if (connection.input.size() > 0) {
      const std::size_t room = MAX_HEAD_BYTES - given;
      const std::size_t offered = std::min(room, connection.input.size());
      const std::string_view text(static_cast<const char*>(connection.input.data().data()), offered);
      error_code error;
      const std::size_t used = parser.put(asio::buffer(text), error);
      connection.input.consume(used);
      given += used;
      if (parser.is_header_done()) {
        asked.keepAlive = parser.get().keep_alive();
        co_return std::nullopt;
      }
      if (error && error != http::error::need_more) co_return Ending{MalformedRefusal(error, HEAD_INVALID)};
      if (offered == room || HasBareLineFeed(text)) co_return Ending{HEAD_INVALID};
    }
    switch (co_await connection.ReadSome()) {
      case Stop::None:
      case Stop::Woken: Owing(connection); continue;
      case Stop::Cut: co_return Ending{SERVER_BUSY};
      case Stop::Late:
      case Stop::Slow: co_return Ending{HEAD_TIMEOUT};
      case Stop::Overflow: co_return Ending{HEAD_INVALID};
      case Stop::Gone: co_return Ending();
    }
  }
}

std::optional<Refused> HttpFront::Loop::Admit(Connection& connection, Asked& asked) {
  const HttpHead& head = asked.parser->get();
  if (std::optional<Refused> refusal = RefusalOfHead(head)) return refusal;
  const std::optional<Route> route = RouteOf(head, asked.fileName);
  if (!route) return PATH_UNKNOWN;
  asked.route = *route;
  if (std::optional<Refused> refusal = TakeClient(connection, head)) return refusal;
  // What the head promises is bounded by its address's share, and charged only as it comes.
  const std::size_t promised = asked.parser->content_length().value_or(0);
  if (std::optional<Refused> refusal = m_budget.RefusalOfPromise(connection.client, promised)) return refusal;
  asked.promise = m_budget.Promised(connection.client, promised);
  asked.body = std::make_shared<Reservation>(m_budget.Budget(), connection.client);
  return std::nullopt;
}

// Behind a trusted proxy, the connection speaks for the client that the request names, and counts among its
// household's connections.
std::optional<Refused> HttpFront::Loop::TakeClient(Connection& connection, const HttpHead& request) {
  if (!connection.proxied) return std::nullopt;
  const asio::ip::address client = m_limits.trustedProxies.ClientOf(connection.peer, ForwardedFor(request));
  connection.client = AddressKey(client);
  const std::string household = client == connection.peer ? std::string() : connection.client;
  if (connection.place.HouseholdKey() == household) return std::nullopt;
  if (!household.empty() && m_roster.MembersOf(household) >= m_limits.connectionsPerAddress) {
    m_roster.MoveTo(connection.place, {});
    return ADDRESS_TOO_MANY;
  }
  m_roster.MoveTo(connection.place, household);
  return std::nullopt;
}

awaitable<std::optional<Ending>> HttpFront::Loop::ReadBody(Connection& connection, Asked& asked) {
  RequestParser& parser = *asked.parser;
  connection.For(m_limits.bodyDeadline, m_pace);
  Owing(connection);
  if (beast::iequals(parser.get()[http::field::expect], "100-continue") && !parser.is_done()) {
    http::response<http::empty_body> proceed(http::status::continue_, 11);
    if (const Stop stop = co_await connection.Write(proceed); stop != Stop::None) {
      co_return Ending{stop == Stop::Cut ? std::optional(SERVER_BUSY) : std::nullopt};
    }
  }
  parser.eager(true);
  std::size_t taken = 0;
  while (!parser.is_done()) {
    if (connection.place.Cut()) co_return Ending{SERVER_BUSY};
    if (connection.input.size() > 0) {
      error_code error;
      const std::size_t used = parser.put(connection.input.data(), error);
      connection.input.consume(used);
      taken += used;
      if (error && error != http::error::need_more) co_return Ending{MalformedRefusal(error, BODY_INVALID)};
      if (taken > BACKEND_MAX_BATCH_BYTES + MAX_FRAMING_BYTES) co_return Ending{BODY_INVALID};
      // What has come is held, and charged.
      if (!asked.body->TryGrow(parser.get().body().capacity())) co_return Ending{SERVER_BUSY};
      if (parser.is_done()) break;
      if (used > 0 && !error) continue;
    }
    switch (co_await connection.ReadSome()) {
      case Stop::None:
      case Stop::Woken: Owing(connection); continue;
      case Stop::Cut: co_return Ending{SERVER_BUSY};
      case Stop::Late:
      case Stop::Slow: co_return Ending{BODY_TIMEOUT};
      case Stop::Overflow: co_return Ending{BODY_INVALID};
      case Stop::Gone: co_return Ending();
    }
  }
  asked.promise.reset();
  co_return std::nullopt;
}

awaitable<Outcome> HttpFront::Loop::Work(Connection& connection, Asked& asked) {
  if (connection.place.Cut()) co_return SERVER_BUSY;
  // What is under way cannot be undone: it does not give way meanwhile.
  m_roster.Enter(connection.place, Roster::Phase::Working);
  connection.For(m_limits.workDeadline);
  Outcome outcome = co_await OnWorker(
      *m_work, connection,
      [this, route = asked.route,
       content = asked.route == Route::File ? std::move(asked.fileName) : std::move(asked.parser->release().body()),
       address = connection.client, body = asked.body]() mutable {
        Outcome made = Handle(route, std::move(content), address, *body);
        // A batch for the hashing lane keeps its body's and its parse's share until it is answered there.
        if (!std::holds_alternative<Hashing>(made)) body->Release();
        return made;
      });
  if (Hashing* hashing = std::get_if<Hashing>(&outcome)) {
    // On the same deadline: should it have passed meanwhile, the batch is refused unhandled.
    const Counted onLane(*this, &FrontCounts::hashing);
    outcome = co_await OnWorker(
        *m_hashing, connection,
        [this, batch = std::move(hashing->batch), address = connection.client, body = asked.body]() mutable {
          Outcome made = Exchange(batch, address);
          batch = Json();
          body->Release();
          return made;
        });
  }
  asked.body.reset();
  co_return outcome;
}

awaitable<Outcome> HttpFront::Loop::OnWorker(WorkQueue& lane, Connection& connection, std::function<Outcome()> task) {
  return Backend::OnWorker<Outcome>(*m_io, lane, connection, std::move(task), SERVER_BUSY, SERVER_FAILED);
}

Outcome HttpFront::Loop::Handle(Route route, std::string content, const std::string& address, Reservation& body) {
  // Answers made meanwhile may have filled the budget, or the address's share of it, since the request came.
  if (std::optional<Refused> refusal = m_budget.RefusalOf(address, body.Bytes())) return *refusal;
  if (route == Route::File) {
    std::optional<std::string> bytes = m_server.File(content);
    if (!bytes) return FILE_UNKNOWN;
    // A read, refused unhandled when its answer finds no room.
    auto held = std::make_shared<Reservation>(m_budget.Budget(), address);
    if (!BudgetPolicy::MayKeep(*held, bytes->size())) return SERVER_BUSY;
    return Answered{MakeAnswer(http::status::ok, std::move(*bytes), "application/octet-stream"), std::move(held)};
  }
  // What parsing takes counts before it is taken.
  if (!body.TryGrow(content.capacity() + BudgetPolicy::ParsedBytes(content))) return SERVER_BUSY;
  std::optional<Json> message = Json::Parse(content);
  content = std::string();
  if (!message) return BODY_INVALID;
  if (route == Route::Requests) {
    if (m_server.MayHash(*message)) return Hashing{std::move(*message)};
    return Exchange(*message, address);
  }

  const std::string token = (*message)["token"].AsString();
  std::string userId = m_server.AccountOfToken(token);
  if (userId.empty()) return NOT_AUTHORIZED;
  return Park{std::move(userId), (*message)["cursor"].AsInt64(), token};
}

Outcome HttpFront::Loop::Exchange(const Json& batch, const std::string& address) {
  auto held = std::make_shared<Reservation>(m_budget.Budget(), address);
  Server::AnswerText answer = m_server.ExchangeText(batch, WallClock::SystemUtcNow(), address, [&](std::size_t bytes) {
    return BudgetPolicy::MayKeep(*held, bytes);
  });
  // The text as it is, its framing and its refusals too.
  held->Grow(answer.text.size());
  return Answered{MakeAnswer(answer.refused ? http::status::bad_request : http::status::ok, std::move(answer.text)),
                  std::move(held)};
}

awaitable<std::optional<Outcome>> HttpFront::Loop::Hold(Connection& connection, const Park& park) {
  Json news = m_server.Pushes().Collect(park.userId, park.cursor, {});
  if (!news["pushes"].Items().empty() || m_polls.Released()) co_return PollAnswer(news, connection.client);
  if (std::optional<Refused> refusal = m_polls.RefusalOf(park.token, connection.client)) co_return *refusal;
  LongPolls::Parked parked(m_polls, connection, park.userId, park.token);
  const Counted counted(*this, &FrontCounts::polls);

  connection.For(m_limits.longPoll);
  m_roster.Enter(connection.place, Roster::Phase::Resting);
  while (true) {
    if (connection.place.Cut()) co_return SERVER_BUSY;
    const bool late = connection.Stopped() == Stop::Late;
    if (parked.TakeWoken() || late || m_polls.Released()) {
      news = m_server.Pushes().Collect(park.userId, park.cursor, {});
      if (!news["pushes"].Items().empty() || late || m_polls.Released()) {
        m_roster.Enter(connection.place, Roster::Phase::Working);
        co_return PollAnswer(news, connection.client);
      }
    }
    // Watches for the client's close. What it sends meanwhile waits in its input as far as that goes, and is dropped
    // beyond, which ends the connection after the answer.
    Stop stop = Stop::None;
    if (connection.input.size() < connection.input.max_size()) {
      stop = co_await connection.ReadSome();
    } else {
      connection.overrun = true;
      std::size_t dropped = 0;
      stop = co_await connection.Discard(dropped);
    }
    if (stop == Stop::Gone || stop == Stop::Overflow) co_return std::nullopt;
  }
}

Outcome HttpFront::Loop::PollAnswer(const Json& news, const std::string& address) {
  auto held = std::make_shared<Reservation>(m_budget.Budget(), address);
  HttpAnswer answer = MakeAnswer(http::status::ok, news.Dump());
  // It exists already: it counts, past the budget if need be.
  held->Grow(answer.body().size());
  return Answered{std::move(answer), std::move(held)};
}

awaitable<bool> HttpFront::Loop::Answer(Connection& connection, Outcome outcome, bool keepAlive) {
  HttpAnswer answer;
  std::shared_ptr<Reservation> held;
  const Refused* refusal = std::get_if<Refused>(&outcome);
  if (refusal) {
    CountRefusal(*refusal);
    answer = AnswerOf(*refusal);
  } else {
    Answered& answered = std::get<Answered>(outcome);
    answer = std::move(answered.answer);
    held = std::move(answered.held);
  }
  answer.keep_alive(keepAlive);
  // Written at the client's pace, it does not give way.
  m_roster.Enter(connection.place, Roster::Phase::Working);
  connection.For(m_limits.answerDeadline);
  // Not taken in time: dropped with its connection.
  if (co_await connection.Write(answer) != Stop::None) {
    connection.Abort();
    co_return false;
  }
  held.reset();
  if (!refusal) CountAnswer();
  if (keepAlive) co_return true;
  connection.For(REFUSAL_TIME);
  // Its answer given, it owes nothing more: it gives way before any other.
  m_roster.Enter(connection.place, Roster::Phase::Owing, Clock::now());
  co_await Drain(connection);
  co_return false;
}

awaitable<void> HttpFront::Loop::Refuse(Connection& connection, const Refused& refusal) {
  m_roster.Refuse(connection.place);
  CountRefusal(refusal);
  connection.For(REFUSAL_TIME);
  HttpAnswer answer = AnswerOf(refusal);
  answer.keep_alive(false);
  if (co_await connection.Write(answer) == Stop::None) co_await Drain(connection);
}

awaitable<void> HttpFront::Loop::Drain(Connection& connection) {
  const Counted draining(*this, &FrontCounts::draining);
  error_code error;
  connection.socket.shutdown(tcp::socket::shutdown_send, error);
  Stop stop = Stop::None;
  for (std::size_t drained = 0; !error && stop == Stop::None && drained < MAX_DRAINED_BYTES;) {
    stop = co_await connection.Discard(drained);
  }
  // Cut short, or its time is up.
  if (stop == Stop::Late || stop == Stop::Cut) connection.DiscardWaiting();
}

void HttpFront::Loop::Add(int FrontCounts::* count, int change) {
  const std::lock_guard lock(m_countsMutex);
  m_counts.*count += change;
  m_connectionsPeak = std::max(m_connectionsPeak, m_counts.connections);
}

void HttpFront::Loop::CountRefusal(const Refused& refusal) {
  const std::lock_guard lock(m_countsMutex);
  ++m_counts.refusals[refusal.Reason()];
}

void HttpFront::Loop::CountAnswer() {
  const std::lock_guard lock(m_countsMutex);
  ++m_counts.answered;
}

HttpFront::HttpFront(Server& server, FrontLimits limits) : m_loop(std::make_unique<Loop>(server, std::move(limits))) {}

HttpFront::~HttpFront() = default;

std::optional<int> HttpFront::Listen(const std::string& host, int port) { return m_loop->Listen(host, port); }

FrontCounts HttpFront::Counts() const { return m_loop->Counts(); }

}  // namespace Quindle::Backend
