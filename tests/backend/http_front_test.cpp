// The HTTP front's limits, seen from raw connections. Clients are told apart by their source address, and the whole of
// 127.0.0.0/8 is loopback.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/http/http_front.h"
#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

constexpr auto SHORT_DEADLINE = std::chrono::milliseconds(300);

class HttpFrontTest : public BackendTest {
 protected:
  HttpFrontTest() {
    Catalogue catalogue = Catalogue::OfEveryTopic();
    catalogue.Handle("Wave", [](Request& request) {
      request.PushTo(request.Text("to"), "ScriptMessage", request.userId);
      return Json();
    });
    Restart(std::move(catalogue));
    front.emplace(*server, FrontLimits{.polls = 3,
                                       .pollsPerToken = 2,
                                       .connectionsPerAddress = 3,
                                       .longPoll = std::chrono::seconds(5),
                                       .headDeadline = SHORT_DEADLINE,
                                       .bodyDeadline = SHORT_DEADLINE});
    port = front->Listen("127.0.0.1", 0).value();
  }

  ~HttpFrontTest() override {
    for (const int socket : open) close(socket);
  }

  // A connection from that address, which this test closes at its end.
  int Connect(const char* from) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &address.sin_addr);
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    open.push_back(socket);
    return socket;
  }

  static void Write(int socket, std::string_view bytes) {
    EXPECT_EQ(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  }

  // All that comes back before the server closes; what came within a few seconds, if it does not.
  static std::string ReadAll(int socket) {
    std::string answer;
    char piece[4096];
    for (pollfd waiting{socket, POLLIN, 0}; poll(&waiting, 1, 5000) > 0;) {
      const ssize_t count = recv(socket, piece, sizeof piece, 0);
      if (count <= 0) break;
      answer.append(piece, static_cast<std::size_t>(count));
    }
    return answer;
  }

  static std::string Post(const char* path, const Json& body) {
    const std::string text = body.Dump();
    return std::string("POST ") + path + " HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(text.size()) +
           "\r\n\r\n" + text;
  }

  static Json Batch(const Player& player, const char* name, const Json& attributes = Json::Object()) {
    return Json::Object(
        {{"device", Json::Object({{"id", player.deviceId}})},
         {"requests",
          Json::Array({Json::Object({{"name", name}, {"token", player.token}, {"attributes", attributes}})})}});
  }

  // The status line's code, and the body.
  static std::pair<int, Json> Parse(const std::string& answer) {
    const int status = answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
    const std::size_t body = answer.find("\r\n\r\n");
    return {status, body == std::string::npos ? Json() : Json::Parse(answer.substr(body + 4)).value_or(Json())};
  }

  std::pair<int, Json> Exchange(const char* from, const char* path, const Json& body) {
    const int socket = Connect(from);
    Write(socket, Post(path, body));
    return Parse(ReadAll(socket));
  }

  std::optional<HttpFront> front;
  int port = 0;
  std::vector<int> open;
};

TEST_F(HttpFrontTest, ASlowHeadOrBodyIsCutOffAndChangesNothing) {
  const Player ann = NewPlayer("Ann");
  const std::string upload =
      Post("/requests", Batch(ann, "UpdatePlayerStringData", R"({"dataKey": "slow", "dataVal": "1"})"_json));
  struct Case {
    const char* what;
    std::string sent;
  };
  for (const Case& slow : {Case{"head", upload.substr(0, upload.find("Content-Length"))},
                           Case{"body", upload.substr(0, upload.size() - 5)}}) {
    SCOPED_TRACE(slow.what);
    const int socket = Connect("127.0.0.2");
    Write(socket, slow.sent);
    // Meanwhile another player is served.
    EXPECT_EQ(Exchange("127.0.0.3", "/requests", Batch(ann, "GetServerTime")).first, 200);
    EXPECT_EQ(Parse(ReadAll(socket)).first, 408);
    EXPECT_FALSE(Ask(ann, "AccountDetails")["scriptData"].Has("slow"));
  }
}

TEST_F(HttpFrontTest, OneAddressHoldsOnlySoManyConnections) {
  const Player ann = NewPlayer("Ann");
  std::vector<int> idle;
  for (int count = 0; count < 3; ++count) idle.push_back(Connect("127.0.0.2"));
  const auto [status, body] = Exchange(
      "127.0.0.2", "/requests", Batch(ann, "UpdatePlayerStringData", R"({"dataKey": "k", "dataVal": "1"})"_json));
  EXPECT_EQ(status, 429);
  EXPECT_EQ(body["error"], R"({"address": "TOO_MANY"})"_json);
  EXPECT_FALSE(Ask(ann, "AccountDetails")["scriptData"].Has("k"));
  EXPECT_EQ(Exchange("127.0.0.3", "/requests", Batch(ann, "GetServerTime")).first, 200);

  // Once one leaves, the address is served again.
  shutdown(idle.front(), SHUT_RDWR);
  ReadAll(idle.front());
  int served = 0;
  for (int attempt = 0; attempt < 20 && served != 200; ++attempt) {
    served = Exchange("127.0.0.2", "/requests", Batch(ann, "GetServerTime")).first;
    if (served != 200) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(served, 200);
}

TEST_F(HttpFrontTest, LongPollsAreCappedByTokenAndInAllAndTheHeldOnesStillHearTheirPushes) {
  const Player ann = NewPlayer("Ann");
  const Player bob = NewPlayer("Bob");
  const Player cid = NewPlayer("Cid");
  const auto poll = [&](const Player& player, const char* from) {
    const int socket = Connect(from);
    Write(socket, Post("/pushes", Json::Object({{"token", player.token}, {"cursor", 0}})));
    return socket;
  };
  std::vector<int> held{poll(ann, "127.0.0.2"), poll(ann, "127.0.0.3"), poll(bob, "127.0.0.4")};
  // Each is parked before the next is judged.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));

  struct Case {
    const Player& player;
    int status;
    Json error;
  };
  for (const Case& excess :
       {Case{ann, 429, R"({"token": "TOO_MANY"})"_json}, Case{cid, 503, R"({"server": "BUSY"})"_json}}) {
    const auto [status, body] = Parse(ReadAll(poll(excess.player, "127.0.0.5")));
    EXPECT_EQ(status, excess.status);
    EXPECT_EQ(body["error"], excess.error);
  }

  for (const Player* recipient : {&ann, &bob}) {
    Ask(cid, "Wave", Json::Object({{"to", recipient->userId}}));
  }
  for (const int socket : held) {
    const auto [status, body] = Parse(ReadAll(socket));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body["pushes"].At(0)["data"], cid.userId);
  }
}

}  // namespace
}  // namespace Quindle::Backend
