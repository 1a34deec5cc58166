// The HTTP front's limits, seen from raw connections. Clients are told apart by their source address, and the whole of
// 127.0.0.0/8 is loopback.
#include "backend/http/http_front.h"
#include "backend/http/http_message.h"
#include "support/backend_test.h"
#include "support/loopback_client.h"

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
    client.emplace(front->Listen("127.0.0.1", 0).value());
  }

  static Json Batch(const Player& player, const char* name, const Json& attributes = Json::Object()) {
    return LoopbackClient::Batch(player.deviceId, player.token, name, attributes);
  }

  std::optional<HttpFront> front;
  std::optional<LoopbackClient> client;
};

TEST_F(HttpFrontTest, ASlowHeadOrBodyIsCutOffAndChangesNothing) {
  const Player ann = NewPlayer("Ann");
  const std::string upload = LoopbackClient::Post(
      "/requests", Batch(ann, "UpdatePlayerStringData", R"({"dataKey": "slow", "dataVal": "1"})"_json));
  struct Case {
    const char* what;
    std::string sent;
  };
  for (const Case& slow : {Case{"head", upload.substr(0, upload.find("Content-Length"))},
                           Case{"body", upload.substr(0, upload.size() - 5)}}) {
    SCOPED_TRACE(slow.what);
    const int socket = client->Connect("127.0.0.2");
    LoopbackClient::Write(socket, slow.sent);
    // Meanwhile another player is served.
    EXPECT_EQ(client->Exchange("127.0.0.3", "/requests", Batch(ann, "GetServerTime")).first, 200);
    const auto [status, body] = LoopbackClient::Parse(LoopbackClient::ReadAll(socket));
    EXPECT_EQ(status, 408);
    EXPECT_EQ(body["error"], Json::Object({{slow.what, "TIMEOUT"}}));
    EXPECT_FALSE(Ask(ann, "AccountDetails")["scriptData"].Has("slow"));
  }
}

TEST_F(HttpFrontTest, AMalformedRequestIsRefusedAtOnceByTheFieldAtFault) {
  const Player ann = NewPlayer("Ann");
  const std::string upload = LoopbackClient::Post(
      "/requests", Batch(ann, "UpdatePlayerStringData", R"({"dataKey": "bad", "dataVal": "1"})"_json));
  const std::string body = upload.substr(upload.find("\r\n\r\n") + 4);
  const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
  const struct {
    std::string sent;
    int status;
    const char* field;
    const char* code;
  } cases[] = {
      {"POST /requests HTTP/1.1\r\nX-Long: " + std::string(MAX_HTTP_HEAD_BYTES, 'a'), 400, "head", "INVALID"},
      {"POST /requests\r\n" + length + "\r\n" + body, 400, "head", "INVALID"},
      {"POST /requests HTTP/1.1\r\n" + length + length + "Content-Length: 5000\r\n\r\n" + body, 400, "head", "INVALID"},
      {"POST /records HTTP/1.1\r\n" + length + "\r\n" + body, 404, "path", "UNKNOWN"},
      {"GET /files/..%2F..%2Fetc%2Fpasswd HTTP/1.1\r\n\r\n", 404, "file", "UNKNOWN"},
      {"POST /requests HTTP/1.1\r\nContent-Length: -1\r\n\r\n" + body, 400, "body", "INVALID"},
      {"POST /requests HTTP/1.1\r\n" + length + "\r\n" + std::string(body.size(), '['), 400, "body", "INVALID"},
  };
  for (const auto& [sent, status, field, code] : cases) {
    SCOPED_TRACE(sent.substr(0, 80));
    const int socket = client->Connect("127.0.0.2");
    LoopbackClient::Write(socket, sent);
    const auto [answered, answer] = LoopbackClient::Parse(LoopbackClient::ReadAll(socket));
    EXPECT_EQ(answered, status);
    EXPECT_EQ(answer["error"], Json::Object({{field, code}}));
  }
  EXPECT_FALSE(Ask(ann, "AccountDetails")["scriptData"].Has("bad"));
}

TEST_F(HttpFrontTest, OneAddressHoldsOnlySoManyConnections) {
  const Player ann = NewPlayer("Ann");
  std::vector<int> idle;
  for (int count = 0; count < 3; ++count) idle.push_back(client->Connect("127.0.0.2"));
  const auto [status, body] = client->Exchange(
      "127.0.0.2", "/requests", Batch(ann, "UpdatePlayerStringData", R"({"dataKey": "k", "dataVal": "1"})"_json));
  EXPECT_EQ(status, 429);
  EXPECT_EQ(body["error"], R"({"address": "TOO_MANY"})"_json);
  EXPECT_FALSE(Ask(ann, "AccountDetails")["scriptData"].Has("k"));
  EXPECT_EQ(client->Exchange("127.0.0.3", "/requests", Batch(ann, "GetServerTime")).first, 200);

  // Once one leaves, the address is served again.
  shutdown(idle.front(), SHUT_RDWR);
  LoopbackClient::ReadAll(idle.front());
  int served = 0;
  for (int attempt = 0; attempt < 20 && served != 200; ++attempt) {
    served = client->Exchange("127.0.0.2", "/requests", Batch(ann, "GetServerTime")).first;
    if (served != 200) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(served, 200);
}

TEST_F(HttpFrontTest, LongPollsAreCappedByTokenAndInAllAndTheHeldOnesStillHearTheirPushes) {
  const Player ann = NewPlayer("Ann");
  const Player bob = NewPlayer("Bob");
  const Player cid = NewPlayer("Cid");
  const auto poll = [&](const Player& player, const char* from) {
    const int socket = client->Connect(from);
    LoopbackClient::Write(socket,
                          LoopbackClient::Post("/pushes", Json::Object({{"token", player.token}, {"cursor", 0}})));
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
    const auto [status, body] = LoopbackClient::Parse(LoopbackClient::ReadAll(poll(excess.player, "127.0.0.5")));
    EXPECT_EQ(status, excess.status);
    EXPECT_EQ(body["error"], excess.error);
  }

  for (const Player* recipient : {&ann, &bob}) {
    Ask(cid, "Wave", Json::Object({{"to", recipient->userId}}));
  }
  for (const int socket : held) {
    const auto [status, body] = LoopbackClient::Parse(LoopbackClient::ReadAll(socket));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body["pushes"].At(0)["data"], cid.userId);
  }
}

}  // namespace
}  // namespace Quindle::Backend
