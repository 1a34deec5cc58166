// The HTTP front seen from raw connections: its framing, its deadlines and its limits, as a hostile client meets them.
// Clients are told apart by their source address, and the whole of 127.0.0.0/8 is loopback; those behind a proxy by
// the addresses that it forwards.
#include <netinet/in.h>

#include <thread>

#include "backend/http/http_front.h"
#include "driver/temporary_folder.h"
#include "support/backend_test.h"
#include "support/loopback_client.h"

namespace Quindle::Backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto SHORT_DEADLINE = 300ms;
constexpr const char* PROXY = "127.0.0.9";
// Within a batch's bound, and more than the budget of the test that holds one.
constexpr std::size_t BIG_ANSWER_BYTES = (4 << 20) - 4096;

// One answer read off a connection that may carry more.
struct Heard {
  int status = 0;
  Json body;
  bool closed = false;
};

class HttpFrontTest : public BackendTest {
 protected:
  HttpFrontTest() {
    // On a file, where requests that read are served beside one another.
    options.databaseFile = folder.Path() + "/front.db";
    Catalogue catalogue = Catalogue::OfEveryTopic();
    catalogue.Handle("Wave", [](Request& request) {
      request.PushTo(request.Text("to"), "ScriptMessage", request.userId);
      return Json();
    });
    // A request that keeps its worker busy, and one whose answer is larger than a socket takes in.
    catalogue.Handle(
        "Ponder",
        [](Request&) {
          std::this_thread::sleep_for(400ms);
          return Json();
        },
        Access::Player, Effect::ReadsOnly);
    catalogue.Handle(
        "Recite", [](Request&) { return Json::Object({{"text", std::string(BIG_ANSWER_BYTES, 'a')}}); }, Access::Player,
        Effect::ReadsOnly);
    Restart(std::move(catalogue));
    Serve({});
    ann = NewPlayer("Ann");
  }

  // The limits of these tests, with changes.
  void Serve(const std::function<void(FrontLimits&)>& change, const char* host = "127.0.0.1") {
    FrontLimits limits{.polls = 3,
                       .pollsPerToken = 2,
                       .pollsPerAddress = 2,
                       .connections = 20,
                       .connectionsPerAddress = 3,
                       .workers = 3,
                       .workingPerAddress = 1,
                       .memoryBudget = std::size_t{4} << 20,
                       .longPoll = 5s,
                       .headDeadline = SHORT_DEADLINE,
                       .bodyDeadline = SHORT_DEADLINE,
                       .answerDeadline = SHORT_DEADLINE,
                       .idleTimeout = SHORT_DEADLINE,
                       .trustedProxies = TrustedProxies({AddressRange::Parse(PROXY).value()})};
    if (change) change(limits);
    client.reset();
    front.reset();
    front.emplace(*server, std::move(limits));
    port = front->Listen(host, 0).value();
    client.emplace(port);
  }

  Json Batch(const char* name, const Json& attributes = Json::Object()) const {
    return LoopbackClient::Batch(ann.deviceId, ann.token, name, attributes);
  }

  // A POST that keeps its connection, with more fields in its head.
  static std::string KeptPost(const char* path, const Json& body, const std::string& fields = {}) {
    const std::string text = body.Dump();
    return std::string("POST ") + path + " HTTP/1.1\r\nHost: x\r\n" + fields +
           "Content-Length: " + std::to_string(text.size()) + "\r\n\r\n" + text;
  }

  std::string PollOf(const Player& player) const {
    return LoopbackClient::Post("/pushes", Json::Object({{"token", player.token}, {"cursor", 0}}));
  }

  // The next answer on the connection, and whether the server closed it after that answer.
  static Heard ReadAnswer(int socket, std::string& pending, std::chrono::milliseconds patience = 3s) {
    Heard heard;
    const auto until = Clock::now() + patience;
    std::size_t end = std::string::npos;
    std::size_t length = 0;
    char piece[65536];
    while (true) {
      if (end == std::string::npos && (end = pending.find("\r\n\r\n")) != std::string::npos) {
        const std::size_t field = pending.find("Content-Length: ");
        if (field != std::string::npos && field < end) length = std::stoul(pending.substr(field + 16));
      }
      if (end != std::string::npos && pending.size() >= end + 4 + length) break;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      pollfd waiting{socket, POLLIN, 0};
      if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0) return heard;
      const ssize_t count = recv(socket, piece, sizeof piece, 0);
      if (count <= 0) {
        heard.closed = true;
        return heard;
      }
      pending.append(piece, static_cast<std::size_t>(count));
    }
    std::tie(heard.status, heard.body) = LoopbackClient::Parse(pending.substr(0, end + 4 + length));
    pending.erase(0, end + 4 + length);
    // Closed at once after this answer, with nothing more to come.
    pollfd waiting{socket, POLLIN, 0};
    heard.closed = pending.empty() && poll(&waiting, 1, 50) > 0 && recv(socket, piece, sizeof piece, MSG_PEEK) == 0;
    return heard;
  }

  static Heard Answer(int socket) {
    std::string pending;
    return ReadAnswer(socket, pending);
  }

  // The answer to a request of its own from `from`, and how long it took.
  std::pair<Heard, std::chrono::milliseconds> Timed(const char* from, const std::string& request) {
    const auto start = Clock::now();
    const int socket = client->Connect(from);
    LoopbackClient::Write(socket, request);
    const Heard heard = Answer(socket);
    // Ends it from this side too, so that the server need not wait for more.
    shutdown(socket, SHUT_WR);
    return {heard, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start)};
  }

  bool Stored(const char* key) { return Ask(ann, "AccountDetails")["scriptData"].Has(key); }

  TemporaryFolder folder;
  Player ann;
  std::optional<HttpFront> front;
  std::optional<LoopbackClient> client;
  int port = 0;
};

TEST_F(HttpFrontTest, MalformedFramingIsRefusedAtOnceByTheFieldAtFaultAndChangesNothing) {
  const std::string body = Batch("UpdatePlayerStringData", R"({"dataKey": "bad", "dataVal": "1"})"_json).Dump();
  const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
  const std::string post = "POST /requests HTTP/1.1\r\nHost: x\r\n";
  const struct {
    const char* what;
    std::string sent;
    int status;
    const char* field;
    const char* code;
  } cases[] = {
      {"a head too long", post + "X-Long: " + std::string(9000, 'a'), 400, "head", "INVALID"},
      {"no version", "POST /requests\r\nHost: x\r\n" + length + "\r\n" + body, 400, "head", "INVALID"},
      {"two lengths", post + length + "Content-Length: 5000\r\n\r\n" + body, 400, "head", "INVALID"},
      {"a space before the colon", post + "Transfer-Encoding : chunked\r\n" + length + "\r\n" + body, 400, "head",
       "INVALID"},
      {"a NUL in a value", post + "X-Name: a" + std::string(1, '\0') + "b\r\n" + length + "\r\n" + body, 400, "head",
       "INVALID"},
      {"a CR in a value", post + "X-Name: a\rb\r\n" + length + "\r\n" + body, 400, "head", "INVALID"},
      {"another coding", post + "Transfer-Encoding: xchunked\r\n\r\n" + body, 400, "head", "INVALID"},
      {"a coding before chunked", post + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", 400, "head", "INVALID"},
      {"a length beside chunked", post + length + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400, "head",
       "INVALID"},
      {"no Host", "POST /requests HTTP/1.1\r\n" + length + "\r\n" + body, 400, "head", "INVALID"},
      {"two Hosts", post + "Host: y\r\n" + length + "\r\n" + body, 400, "head", "INVALID"},
      {"bare line feeds", "POST /requests HTTP/1.1\nHost: x\n" + length.substr(0, length.size() - 2) + "\n\n" + body,
       400, "head", "INVALID"},
      {"an unknown path", "POST /records HTTP/1.1\r\nHost: x\r\n" + length + "\r\n" + body, 404, "path", "UNKNOWN"},
      {"a file outside", "GET /files/..%2F..%2Fetc%2Fpasswd HTTP/1.1\r\nHost: x\r\n\r\n", 404, "file", "UNKNOWN"},
      {"a negative length", post + "Content-Length: -1\r\n\r\n" + body, 400, "body", "INVALID"},
      {"a length too large", post + "Content-Length: 99999999\r\n\r\n" + body, 400, "body", "INVALID"},
      {"a compressed body", post + "Content-Encoding: gzip\r\n" + length + "\r\n" + body, 400, "body", "INVALID"},
      {"a bad chunk", post + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + body, 400, "body", "INVALID"},
      {"a body that is no JSON", post + length + "\r\n" + std::string(body.size(), '['), 400, "body", "INVALID"},
  };
  for (const auto& [what, sent, status, field, code] : cases) {
    SCOPED_TRACE(what);
    const auto [heard, took] = Timed("127.0.0.2", sent);
    EXPECT_EQ(heard.status, status);
    EXPECT_EQ(heard.body["error"], Json::Object({{field, code}}));
    EXPECT_LT(took, SHORT_DEADLINE);
  }
  EXPECT_FALSE(Stored("bad"));

  // The same request, well formed and chunked, is taken.
  const auto [heard, took] =
      Timed("127.0.0.2", post + "Transfer-Encoding: chunked\r\n\r\n" + fmt::format("{:x}\r\n", body.size()) + body +
                             "\r\n0\r\nX-Trailer: 1\r\n\r\n");
  EXPECT_EQ(heard.status, 200);
  EXPECT_TRUE(Stored("bad"));
}

TEST_F(HttpFrontTest, ASlowOrEndlessRequestIsCutOffWhileOthersAreServed) {
  const std::string upload =
      LoopbackClient::Post("/requests", Batch("UpdatePlayerStringData", R"({"dataKey": "slow", "dataVal": "1"})"_json));
  const std::string chunked =
      "POST /requests HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n";
  const struct {
    const char* field;
    std::string start;
    // Sent again and again, a trickle that must not stretch the deadline.
    std::string trickle;
  } cases[] = {
      {"head", upload.substr(0, upload.find("Content-Length")), "X"},
      {"body", upload.substr(0, upload.size() - 5), ""},
      {"body", "POST /requests HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n{", "x"},
      {"body", chunked, "X-Trailer: endless\r\n"},
  };
  int round = 0;
  for (const auto& [field, start, trickle] : cases) {
    SCOPED_TRACE(start);
    std::vector<int> slow;
    // Two addresses hold as many such connections as they may.
    ++round;
    for (const std::string& from : {fmt::format("127.0.{}.2", round), fmt::format("127.0.{}.3", round)}) {
      for (int count = 0; count < 3; ++count) {
        slow.push_back(client->Connect(from.c_str()));
        LoopbackClient::Write(slow.back(), start);
      }
    }
    const auto begun = Clock::now();
    std::vector<std::chrono::milliseconds> others;
    while (Clock::now() - begun < SHORT_DEADLINE * 2) {
      for (const int socket : slow) LoopbackClient::Write(socket, trickle);
      if (others.size() < 3)
        others.push_back(Timed("127.0.0.4", LoopbackClient::Post("/requests", Batch("GetServerTime"))).second);
      std::this_thread::sleep_for(20ms);
    }
    for (const auto took : others) EXPECT_LT(took, 200ms);
    for (const int socket : slow) {
      const Heard heard = Answer(socket);
      EXPECT_EQ(heard.status, 408);
      EXPECT_EQ(heard.body["error"], Json::Object({{field, "TIMEOUT"}}));
      shutdown(socket, SHUT_WR);
    }
    EXPECT_LT(Clock::now() - begun, SHORT_DEADLINE * 2 + 1500ms);
    EXPECT_FALSE(Stored("slow"));
  }
}

TEST_F(HttpFrontTest, AKeptConnectionAnswersPipelinedRequestsInOrderUntilAskedToClose) {
  const int socket = client->Connect("127.0.0.2");
  std::string pipelined;
  for (const char* value : {"1", "2", "3"}) {
    pipelined +=
        KeptPost("/requests", Batch("UpdatePlayerStringData", Json::Object({{"dataKey", "k"}, {"dataVal", value}})));
    pipelined += KeptPost("/requests", Batch("AccountDetails"));
  }
  LoopbackClient::Write(socket, pipelined);
  std::string pending;
  for (const char* value : {"1", "2", "3"}) {
    EXPECT_EQ(ReadAnswer(socket, pending).status, 200);
    const Heard details = ReadAnswer(socket, pending);
    EXPECT_EQ(details.body["answers"].At(0)["scriptData"]["scriptData"]["k"], value);
    EXPECT_FALSE(details.closed);
  }
  // A client that waits to be told to send its body is told.
  std::string careful = KeptPost("/requests", Batch("GetServerTime"), "Expect: 100-continue\r\n");
  const std::size_t head = careful.find("\r\n\r\n") + 4;
  LoopbackClient::Write(socket, careful.substr(0, head));
  EXPECT_EQ(ReadAnswer(socket, pending).status, 100);
  LoopbackClient::Write(socket, careful.substr(head));
  EXPECT_EQ(ReadAnswer(socket, pending).status, 200);

  // The client's close is honoured, and so is the server's at the end of a request of HTTP/1.0.
  LoopbackClient::Write(socket, KeptPost("/requests", Batch("GetServerTime"), "Connection: close\r\n"));
  const Heard last = ReadAnswer(socket, pending);
  EXPECT_EQ(last.status, 200);
  EXPECT_TRUE(last.closed);
  std::string old = KeptPost("/requests", Batch("GetServerTime"));
  old.replace(old.find("HTTP/1.1"), 8, "HTTP/1.0");
  EXPECT_TRUE(Timed("127.0.0.2", old).first.closed);

  // An idle connection is closed after its timeout, and frees its place.
  const int idle = client->Connect("127.0.0.3");
  LoopbackClient::Write(idle, KeptPost("/requests", Batch("GetServerTime")));
  pending.clear();
  EXPECT_FALSE(ReadAnswer(idle, pending).closed);
  const auto start = Clock::now();
  EXPECT_EQ(LoopbackClient::ReadAll(idle), "");
  EXPECT_GE(Clock::now() - start, SHORT_DEADLINE - 100ms);
  EXPECT_LT(Clock::now() - start, SHORT_DEADLINE + 1500ms);
}

TEST_F(HttpFrontTest, ConnectionsAreCappedByAddressAndInAllAndTheLargestHouseholdMakesWay) {
  Serve([](FrontLimits& limits) { limits.connections = 5; });
  std::vector<int> idle;
  for (const char* from : {"127.0.0.2", "127.0.0.2", "127.0.0.2", "127.0.0.3"}) idle.push_back(client->Connect(from));
  // A refused request is answered, not reset, even with its body still unread.
  const std::string unread = KeptPost(
      "/requests",
      Batch("UpdatePlayerStringData", Json::Object({{"dataKey", "k"}, {"dataVal", std::string(300000, 'x')}})));
  const struct {
    const char* from;
    int status;
    Json error;
  } cases[] = {
      {"127.0.0.2", 429, R"({"address": "TOO_MANY"})"_json},
      {"127.0.0.4", 200, Json()},
      // All places are taken: the address with the most connections gives up its oldest idle one, twice.
      {"127.0.0.5", 200, Json()},
      {"127.0.0.6", 200, Json()},
      // Then every address holds one.
      {"127.0.0.7", 503, R"({"server": "BUSY"})"_json},
  };
  for (const auto& [from, status, error] : cases) {
    SCOPED_TRACE(from);
    const int socket = client->Connect(from);
    LoopbackClient::Write(socket, status == 200 ? KeptPost("/requests", Batch("GetServerTime")) : unread);
    const Heard heard = Answer(socket);
    EXPECT_EQ(heard.status, status);
    EXPECT_EQ(heard.body["error"], error);
    if (status != 200) idle.push_back(socket);
  }
  EXPECT_FALSE(Stored("k"));
  for (const int given : {idle[0], idle[1]}) {
    const Heard heard = Answer(given);
    EXPECT_EQ(heard.status, 503);
    EXPECT_TRUE(heard.closed);
  }

  // Once one leaves, its address is served again.
  for (const int socket : idle) shutdown(socket, SHUT_RDWR);
  int served = 0;
  for (int attempt = 0; attempt < 20 && served != 200; ++attempt) {
    served = Timed("127.0.0.7", LoopbackClient::Post("/requests", Batch("GetServerTime"))).first.status;
    if (served != 200) std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(served, 200);
}

TEST_F(HttpFrontTest, OneAddressKeepsOnlyItsShareOfTheWorkers) {
  // Another address's ordinary request is served beside many costly ones.
  std::vector<int> costly;
  for (const char* from : {"127.0.0.2", "127.0.0.3"}) {
    for (int count = 0; count < 3; ++count) {
      costly.push_back(client->Connect(from));
      LoopbackClient::Write(costly.back(), LoopbackClient::Post("/requests", Batch("Ponder")));
    }
  }
  std::this_thread::sleep_for(50ms);
  const auto [heard, took] = Timed("127.0.0.4", LoopbackClient::Post("/requests", Batch("GetServerTime")));
  EXPECT_EQ(heard.status, 200);
  EXPECT_LT(took, 300ms);
  // The costly ones are all answered, one after another for each address.
  for (const int socket : costly) EXPECT_EQ(Answer(socket).status, 200);
}

TEST_F(HttpFrontTest, LongPollsAreCappedAndAClosedOneFreesItsPlaceAtOnce) {
  const Player bob = NewPlayer("Bob");
  const Player cid = NewPlayer("Cid");
  const Player dan = NewPlayer("Dan");
  const Player eve = NewPlayer("Eve");
  const Player fay = NewPlayer("Fay");
  const auto poll = [&](const Player& player, const char* from) {
    const int socket = client->Connect(from);
    LoopbackClient::Write(socket, PollOf(player));
    return socket;
  };
  std::vector<int> held{poll(ann, "127.0.0.2"), poll(ann, "127.0.0.3"), poll(bob, "127.0.0.4")};
  // Each is parked before the next is judged.
  std::this_thread::sleep_for(200ms);

  const struct {
    const Player& player;
    const char* from;
    int status;
    Json error;
  } cases[] = {{ann, "127.0.0.5", 429, R"({"token": "TOO_MANY"})"_json},
               {cid, "127.0.0.5", 503, R"({"server": "BUSY"})"_json}};
  for (const auto& [player, from, status, error] : cases) {
    const Heard heard = Answer(poll(player, from));
    EXPECT_EQ(heard.status, status);
    EXPECT_EQ(heard.body["error"], error);
  }

  // A client that gives up its poll frees its place on the token and in all within moments.
  shutdown(held.front(), SHUT_RDWR);
  held.erase(held.begin());
  std::this_thread::sleep_for(100ms);
  held.push_back(poll(ann, "127.0.0.6"));
  std::this_thread::sleep_for(100ms);
  for (const Player* recipient : {static_cast<const Player*>(&ann), &bob})
    Ask(cid, "Wave", Json::Object({{"to", recipient->userId}}));
  for (const int socket : held) {
    const Heard heard = Answer(socket);
    EXPECT_EQ(heard.status, 200);
    EXPECT_EQ(heard.body["pushes"].At(0)["data"], cid.userId);
  }

  // One address holds only so many polls.
  held = {poll(dan, "127.0.0.7"), poll(eve, "127.0.0.7")};
  std::this_thread::sleep_for(100ms);
  const Heard third = Answer(poll(fay, "127.0.0.7"));
  EXPECT_EQ(third.status, 429);
  EXPECT_EQ(third.body["error"], R"({"address": "TOO_MANY"})"_json);
}

TEST_F(HttpFrontTest, BodiesAndAnswersInFlightShareOneBudget) {
  const auto large = [](std::size_t bytes) {
    return "POST /requests HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(bytes) + "\r\n\r\n{";
  };
  // Half-sent large bodies fill the share that large bodies may take, and the next is refused at once...
  std::vector<int> halves;
  for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
    halves.push_back(client->Connect(from));
    LoopbackClient::Write(halves.back(), large(1500000));
  }
  std::this_thread::sleep_for(50ms);
  const auto [refused, took] = Timed("127.0.0.5", large(1000000));
  EXPECT_EQ(refused.status, 503);
  EXPECT_EQ(refused.body["error"], R"({"server": "BUSY"})"_json);
  EXPECT_LT(took, 200ms);
  // ... while an ordinary request still fits.
  EXPECT_EQ(Timed("127.0.0.5", LoopbackClient::Post("/requests", Batch("GetServerTime"))).first.status, 200);
  for (const int socket : halves) shutdown(socket, SHUT_RDWR);
  std::this_thread::sleep_for(50ms);

  // An answer that its client does not take holds the budget until its deadline, and then frees it. Its address's
  // requests that wait meanwhile are refused before they are made.
  Serve([](FrontLimits& limits) {
    limits.answerDeadline = 1s;
    limits.memoryBudget = std::size_t{2} << 20;
  });
  std::vector<int> readers;
  for (int count = 0; count < 2; ++count) {
    readers.push_back(client->Connect("127.0.0.6"));
    // The system would otherwise take the whole answer in on the client's behalf.
    const int window = 65536;
    setsockopt(readers.back(), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    LoopbackClient::Write(readers.back(), LoopbackClient::Post("/requests", Batch("Recite")));
  }
  const Heard second = Answer(readers.back());
  EXPECT_EQ(second.status, 429);
  EXPECT_EQ(second.body["error"], R"({"address": "TOO_MANY"})"_json);
  const auto statusNow = [&] {
    return Timed("127.0.0.5", LoopbackClient::Post("/requests", Batch("GetServerTime"))).first.status;
  };
  const auto awaitStatus = [&](int wanted, std::chrono::milliseconds patience) {
    const auto until = Clock::now() + patience;
    int status = statusNow();
    for (; status != wanted && Clock::now() < until; status = statusNow()) std::this_thread::sleep_for(50ms);
    return status;
  };
  EXPECT_EQ(awaitStatus(503, 3s), 503);
  // The address that holds it is refused alone.
  EXPECT_EQ(Timed("127.0.0.6", LoopbackClient::Post("/requests", Batch("GetServerTime"))).first.status, 429);
  EXPECT_EQ(awaitStatus(200, 2s), 200);
}

TEST_F(HttpFrontTest, BehindATrustedProxyEachForwardedClientIsLimitedAlone) {
  const auto through = [&](const char* peer, const char* forwarded) {
    const int socket = client->Connect(peer);
    LoopbackClient::Write(socket, KeptPost("/requests", Batch("GetServerTime"),
                                           fmt::format("X-Forwarded-For: 203.0.113.7, {}\r\n", forwarded)));
    return std::pair(socket, Answer(socket).status);
  };
  // Requests for one client hold its connections, kept by the proxy; more for it are refused, and an IPv6 client
  // counts by its /64.
  const struct {
    const char* what;
    std::vector<const char*> held;
    const char* refused;
    const char* served;
  } cases[] = {
      {"IPv4", {"198.51.100.1", "198.51.100.1", "198.51.100.1"}, "198.51.100.1", "198.51.100.2"},
      {"IPv6", {"2001:db8:1:2::1", "2001:db8:1:2::2", "2001:db8:1:2:ffff::"}, "2001:db8:1:2::3", "2001:db8:1:3::1"},
  };
  for (const auto& [what, held, refused, served] : cases) {
    SCOPED_TRACE(what);
    for (const char* forwarded : held) EXPECT_EQ(through(PROXY, forwarded).second, 200);
    EXPECT_EQ(through(PROXY, refused).second, 429);
    EXPECT_EQ(through(PROXY, served).second, 200);
  }
  // The same header from a peer that is not trusted names nobody: that peer is counted.
  for (int count = 0; count < 3; ++count) EXPECT_EQ(through("127.0.0.2", "198.51.100.9").second, 200);
  EXPECT_EQ(through("127.0.0.2", "198.51.100.9").second, 429);
}

TEST_F(HttpFrontTest, ListeningOnEveryAddressServesBothFamilies) {
  Serve([](FrontLimits&) {}, "::");
  EXPECT_EQ(Timed("127.0.0.2", LoopbackClient::Post("/requests", Batch("GetServerTime"))).first.status, 200);
  const int socket = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_port = htons(static_cast<std::uint16_t>(port))};
  address.sin6_addr = in6addr_loopback;
  ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  LoopbackClient::Write(socket, LoopbackClient::Post("/requests", Batch("GetServerTime")));
  EXPECT_EQ(Answer(socket).status, 200);
  close(socket);
}

}  // namespace
}  // namespace Quindle::Backend
