#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "backend/http/http_front.h"
#include "backend/server.h"
#include "driver/error_watch.h"
#include "driver/faults/fuzz_targets.h"
#include "driver/harness.h"
#include "platform/data/strings.h"

namespace Quindle {
namespace {

// A request whose bytes end cannot take longer; a hang beyond it is a fault.
constexpr std::chrono::seconds ANSWER_PATIENCE{5};
// Clans open at this level.
constexpr const char* PLAYERS_LEVEL = "20";

Backend::ServerOptions InMemory() {
  Backend::ServerOptions options{.hashCost = Backend::HashCost::Minimal, .development = true};
  options.content.Open(Resources::DefaultFolder());
  return options;
}

// The error that ends a connect that a signal interrupted, or 0.
int AwaitConnection(int connection) {
  for (pollfd waiting{connection, POLLOUT, 0};;) {
    const int ready = poll(&waiting, 1, static_cast<int>(ANSWER_PATIENCE / std::chrono::milliseconds(1)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return ETIMEDOUT;
    int error = 0;
    socklen_t length = sizeof error;
    getsockopt(connection, SOL_SOCKET, SO_ERROR, &error, &length);
    return error;
  }
}

// A fresh server behind its HTTP front, on a loopback port of its own. A long poll answers at once.
class ServedBackend {
 public:
  ServedBackend() : m_front(m_server, {.polls = 2, .longPoll = std::chrono::milliseconds(0)}) {
    const std::optional<int> port = m_front.Listen("127.0.0.1", 0);
    if (!port) throw Failure("no loopback port to listen on");
    m_port = *port;
  }

  // Sends the bytes as they stand, ends the connection's sending half, and returns all that comes back.
  std::string Send(std::string_view bytes) const {
    const int connection = Connect();
    struct Closer {
      int socket;
      ~Closer() { close(socket); }
    } closer{connection};
    // The server may close before it has read everything; that is its right, and no signal should end the run.
    for (std::size_t sent = 0; sent < bytes.size();) {
      const ssize_t count = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      sent += static_cast<std::size_t>(count);
    }
    shutdown(connection, SHUT_WR);

    std::string answer;
    char buffer[16384];
    // The fuzzer's own timer interrupts waits.
    const auto deadline = std::chrono::steady_clock::now() + ANSWER_PATIENCE;
    for (pollfd waiting{connection, POLLIN, 0};;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      const int ready = poll(&waiting, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) throw Failure("the server never finished its answer");
      const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return answer;
      answer.append(buffer, static_cast<std::size_t>(count));
    }
  }

  // One well-formed POST; null when the answer is no JSON.
  Json Post(std::string_view path, const Json& message) const {
    const std::string body = message.Dump();
    const std::string answer = Send(fmt::format(
        "POST {} HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}", path,
        body.size(), body));
    const std::size_t start = answer.find("\r\n\r\n");
    return start == std::string::npos ? Json() : Json::Parse(answer.substr(start + 4)).value_or(Json());
  }

 private:
  // A connected socket. Every exchange ends in a closing wait on this side, and the system may hand out a listening
  // port that such a wait still holds: a connection from its other end is refused, and the next one takes another.
  int Connect() const {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(m_port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int attempt = 1;; ++attempt) {
      const int connection = socket(AF_INET, SOCK_STREAM, 0);
      if (connection < 0) throw Failure(fmt::format("no socket: {}", std::strerror(errno)));
      int error = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
      // An interrupted connect goes on by itself; its outcome comes when the socket can be written.
      if (error == EINTR) error = AwaitConnection(connection);
      if (error == 0) return connection;
      close(connection);
      if (error != ECONNREFUSED || attempt == 3)
        throw Failure(fmt::format("the server took no connection: {}", std::strerror(error)));
    }
  }

  Backend::Server m_server{InMemory()};
  Backend::HttpFront m_front;
  int m_port = 0;
};

// The input is one request a line, sent by two players in turn, each as a POST of its own. "$key" stands for the
// last text that an answer had under that key, which is how requests come by the ids that the server draws at random.
// From a line that names an HTTP version on, the rest of the input is sent as raw bytes, with the same
// substitutions: how the front's own parsing is tried.
class Conversation {
 public:
  Conversation() {
    for (int player : {0, 1}) {
      m_tokens[player] = Send(player, Json::Object({{"name", "DeviceAuthentication"}}))["authToken"].AsString();
      Send(player,
           Json::Object({{"name", "UpdatePlayerJSONData"},
                         {"attributes",
                          Json::Object({{"jsonData", Json::Object({{"CurrentMatchThreeLevel", PLAYERS_LEVEL}})}})}}));
    }
  }

  void Say(int player, std::string line) {
    if (const auto message = Json::Parse(Substituted(std::move(line)))) Remember(Send(player, *message));
  }

  void SendRaw(std::string bytes) {
    const std::string answer = m_backend.Send(Substituted(std::move(bytes)));
    if (!answer.empty() && !answer.starts_with("HTTP/1.1 ")) throw Failure("the answer is no HTTP: " + answer);
  }

 private:
  std::string Substituted(std::string text) const {
    for (const auto& [key, value] : m_heard) text = ReplaceAll(text, "$" + key, value);
    return text;
  }

  Json Send(int player, Json message) {
    if (!message.Has("token")) message.Set("token", m_tokens[player]);
    const Json device = Json::Object(
        {{"id", fmt::format("{:032}", player)}, {"secret", fmt::format("{:064}", player)}, {"country", "DE"}});
    const Json batch = Json::Object({{"device", device}, {"requests", Json::Array({std::move(message)})}});
    return m_backend.Post("/requests", batch)["answers"].At(0)["scriptData"];
  }

  void Remember(const Json& answer) {
    for (const Json& item : answer.Items()) Remember(item);
    for (const auto& [key, value] : answer.Members()) {
      if (value.IsString() && value.AsString().size() <= 100) m_heard[key] = value.AsString();
      Remember(value);
    }
  }

  ServedBackend m_backend;
  std::string m_tokens[2];
  std::map<std::string, std::string, std::greater<>> m_heard;
};

void Converse(std::string_view input) {
  Conversation conversation;
  for (int number = 0; !input.empty(); ++number) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string_view line = input.substr(0, end);
    if (line.find(" HTTP/") != std::string_view::npos) return conversation.SendRaw(std::string(input));
    conversation.Say(number % 2, std::string(line));
    input.remove_prefix(std::min(end + 1, input.size()));
  }
}

void ServeRequests(std::string_view input) {
  ErrorWatch errors;
  Converse(input);
  if (const std::string logged = errors.TakeUnexpected(); !logged.empty()) throw Failure(logged);
}

// Whatever the server sends back is a row of whole HTTP/1.1 answers, none of them a failure of its own.
void CheckAnswers(std::string_view answers) {
  namespace http = boost::beast::http;
  while (!answers.empty()) {
    http::response_parser<http::string_body> parser;
    parser.body_limit(std::numeric_limits<std::uint64_t>::max());
    parser.eager(true);
    boost::system::error_code error;
    const std::size_t used = parser.put(boost::asio::buffer(answers.data(), answers.size()), error);
    if (error || !parser.is_done()) throw Failure(fmt::format("no whole HTTP answer: {}", answers.substr(0, 200)));
    if (parser.get().result_int() >= 500 && parser.get().result_int() != 503) {
      throw Failure("the server failed: " + parser.get().body());
    }
    answers.remove_prefix(used);
  }
}

// The input is the bytes of one connection, pipelined requests and all. The same front serves every input, as it
// serves its clients one after another, and it must still answer an ordinary request after each.
void DriveFront(std::string_view input) {
  ErrorWatch errors;
  static const ServedBackend backend;
  CheckAnswers(backend.Send(input));
  if (!backend.Post("/requests", Json::Object({{"requests", Json::Array()}})).Has("answers")) {
    throw Failure("the front stopped serving");
  }
  if (const std::string logged = errors.TakeUnexpected(); !logged.empty()) throw Failure(logged);
}

}  // namespace

void AddServerTargets(FuzzTargets& targets) {
  targets["server_requests"] = ServeRequests;
  targets["http_front"] = DriveFront;
}

}  // namespace Quindle
