// The HTTP front seen from raw connections: its framing, its deadlines and its limits, as a hostile client meets them.
#include <fcntl.h>
#include <sys/socket.h>

#include <fstream>

#include "support/front_test.h"

namespace Quindle::Backend {
namespace {

using HttpFrontTest = FrontTest;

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
    const std::string reason = fmt::format("{} {} {}", status, field, code);
    const std::uint64_t before = Refusals(reason.c_str());
    const auto [heard, took] = Timed("127.0.0.2", sent);
    EXPECT_EQ(heard.status, status);
    EXPECT_EQ(heard.body["error"], Json::Object({{field, code}}));
    EXPECT_LT(took, SHORT_DEADLINE);
    // Each refusal is counted by its reason.
    EXPECT_EQ(Refusals(reason.c_str()), before + 1);
  }
  EXPECT_FALSE(Stored("bad"));

  // The same request, well formed and chunked, is taken.
  const auto [heard, took] =
      Timed("127.0.0.2", post + "Transfer-Encoding: chunked\r\n\r\n" + fmt::format("{:x}\r\n", body.size()) + body +
                             "\r\n0\r\nX-Trailer: 1\r\n\r\n");
  EXPECT_EQ(heard.status, 200);
  EXPECT_TRUE(Stored("bad"));
}

TEST_F(HttpFrontTest, TheHeadLimitIsOneFigureHoweverTheHeadArrives) {
  const std::string body = Batch("GetServerTime").Dump();
  // A head of exactly `bytes`, its request line and fields together.
  const auto head = [&](std::size_t bytes) {
    const std::string start = "POST /requests HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\nConnection: close\r\n";
    const std::string filler = "X-Filler: ";
    return start + filler + std::string(bytes - start.size() - filler.size() - 4, 'a') + "\r\n\r\n";
  };
  for (const std::size_t piece : {std::size_t{0}, std::size_t{700}}) {
    for (const auto& [bytes, status] : {std::pair(8192, 200), std::pair(8193, 400)}) {
      SCOPED_TRACE(fmt::format("{} bytes in pieces of {}", bytes, piece));
      const std::string sent = head(static_cast<std::size_t>(bytes)) + body;
      const int socket = client->Connect("127.0.0.2");
      const int immediately = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &immediately, sizeof immediately);
      for (std::size_t at = 0; at < sent.size(); at += piece ? piece : sent.size()) {
        LoopbackClient::Write(socket, std::string_view(sent).substr(at, piece ? piece : sent.size()));
        // Paced, so that the server reads the head piece by piece.
        if (piece) std::this_thread::sleep_for(2ms);
      }
      const Heard heard = Answer(socket);
      EXPECT_EQ(heard.status, status);
      if (status == 400) EXPECT_EQ(heard.body["error"], R"({"head": "INVALID"})"_json);
    }
  }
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
      // The trickle's pace.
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
  EXPECT_TRUE(Await([](const FrontCounts& counts) { return counts.connections == 0; }));
}

TEST_F(HttpFrontTest, ConnectionsAreCappedByAddressAndInAllAndWhatOwesMostMakesWay) {
  Serve([](FrontLimits& limits) {
    limits.connections = 5;
    // Long enough that no connection here is cut for its time, and each owes its phase from the moment it began.
    limits.headDeadline = limits.bodyDeadline = limits.idleTimeout = limits.rateGrace = 20s;
    limits.minimumRate = 1 << 30;
  });
  const std::string ordinary = KeptPost("/requests", Batch("GetServerTime"));
  // One that connects and is in place before the next.
  const auto connect = [&](const char* from, const std::string& sent = {}) {
    const int before = front->Counts().connections;
    const int socket = client->Connect(from);
    EXPECT_TRUE(Await([&](const FrontCounts& counts) { return counts.connections > before; }));
    if (!sent.empty()) LoopbackClient::Write(socket, sent);
    return socket;
  };
  // One household holds a connection in each phase: kept between requests, in its head, in its body; another has sent
  // nothing yet.
  const int kept = connect("127.0.0.2", ordinary);
  ASSERT_EQ(Answer(kept).status, 200);
  const int head = connect("127.0.0.2", ordinary.substr(0, 20));
  const int body = connect("127.0.0.2", ordinary.substr(0, ordinary.size() - 5));
  const int fresh = connect("127.0.0.3");
  ASSERT_TRUE(Await([](const FrontCounts& counts) { return counts.idle == 2; }));

  // A refused request is answered, not reset, even with its body still unread.
  const std::string unread = KeptPost(
      "/requests",
      Batch("UpdatePlayerStringData", Json::Object({{"dataKey", "k"}, {"dataVal", std::string(300000, 'x')}})));
  std::vector<int> served;
  const struct {
    const char* from;
    int status;
    Json error;
    // The connection that gives way, and so hears `503 server BUSY`.
    int gives;
  } cases[] = {
      {"127.0.0.2", 429, R"({"address": "TOO_MANY"})"_json, -1},
      {"127.0.0.4", 200, Json(), -1},
      // All places are taken: what has owed its phase longest gives way first, whatever its household's size.
      {"127.0.0.5", 200, Json(), head},
      {"127.0.0.6", 200, Json(), body},
      {"127.0.0.7", 200, Json(), fresh},
      // Nothing owes: the connection that has rested longest between requests.
      {"127.0.0.8", 200, Json(), kept},
  };
  for (const auto& [from, status, error, gives] : cases) {
    SCOPED_TRACE(from);
    const int socket = client->Connect(from);
    LoopbackClient::Write(socket, status == 200 ? ordinary : unread);
    const Heard heard = Answer(socket);
    EXPECT_EQ(heard.status, status);
    EXPECT_EQ(heard.body["error"], error);
    if (status == 200) served.push_back(socket);
    if (gives < 0) continue;
    const Heard given = Answer(gives);
    EXPECT_EQ(given.status, 503);
    EXPECT_EQ(given.body["error"], R"({"server": "BUSY"})"_json);
    EXPECT_TRUE(ClosedWithin(gives, PATIENCE));
  }
  EXPECT_FALSE(Stored("k"));

  // With every connection's request under way, a newcomer is refused, and none of them gives way.
  for (const int socket : served) LoopbackClient::Write(socket, KeptPost("/requests", Batch("Ponder")));
  ASSERT_TRUE(Await([](const FrontCounts& counts) { return counts.idle == 0; }));
  const Heard refused = Timed("127.0.0.10", unread).first;
  EXPECT_EQ(refused.status, 503);
  EXPECT_EQ(refused.body["error"], R"({"server": "BUSY"})"_json);
  for (const int socket : served) EXPECT_EQ(Answer(socket).status, 200);

  // Once one leaves, its address is served again.
  shutdown(served.front(), SHUT_RDWR);
  ASSERT_TRUE(Await([](const FrontCounts& counts) { return counts.connections < 5; }));
  EXPECT_EQ(StatusFrom("127.0.0.10"), 200);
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
  // Each address has its one worker busy.
  const auto until = Clock::now() + PATIENCE;
  while (pondering < 2 && Clock::now() < until) std::this_thread::sleep_for(5ms);
  const auto [heard, took] = Timed("127.0.0.4", LoopbackClient::Post("/requests", Batch("GetServerTime")));
  EXPECT_EQ(heard.status, 200);
  EXPECT_LT(took, 300ms);
  // The costly ones are all answered, one after another for each address.
  for (const int socket : costly) EXPECT_EQ(Answer(socket).status, 200);
}

TEST_F(HttpFrontTest, WorkersTurnsGoByTheTimeThatAddressesHaveUsedNotByTheirCount) {
  Serve([](FrontLimits& limits) { limits.connections = 64; });
  // Many addresses keep every worker busy with costly requests, one after another.
  constexpr int COSTLY = 36;
  std::atomic<bool> stop = false;
  std::vector<std::thread> costly;
  const std::string ponder = KeptPost("/requests", Batch("Ponder"));
  for (int index = 0; index < COSTLY; ++index) {
    costly.emplace_back([&, index] {
      const int socket = Dial(port, fmt::format("127.0.7.{}", 1 + index));
      std::string pending;
      while (!stop && LoopbackClient::Write(socket, ponder) && ReadAnswer(socket, pending, 30s).status == 200) {
      }
      close(socket);
    });
  }
  // Each has been served, and so has used time, before the newcomer comes.
  ASSERT_TRUE(Await([](const FrontCounts& counts) { return counts.answered >= COSTLY * 3 / 2; }, 30s));
  // An address that has used little takes the next worker that is free, where in turn by count every costly address's
  // request would begin first. What begins meanwhile also counts the newcomer's own way to the queue, which a busy
  // machine stretches to a few hundred milliseconds (a costly request begins every 25 ms): half a round of them is
  // both far below a whole round and far above that way.
  for (int count = 0; count < 3; ++count) {
    const int before = pondering;
    const Heard heard = Timed("127.0.0.3", LoopbackClient::Post("/requests", Batch("Count"))).first;
    EXPECT_EQ(heard.status, 200);
    EXPECT_LE(ponderingAtCount - before, COSTLY / 2);
  }
  stop = true;
  for (std::thread& thread : costly) thread.join();
}

TEST_F(HttpFrontTest, ARequestThatWaitsTooLongForAWorkerIsRefusedUnhandledAndFreesWhatItHeldAtOnce) {
  Serve([](FrontLimits& limits) {
    // Only the wait for a worker is short: a busy machine may take longer than the fixture's deadlines to send it.
    limits.headDeadline = limits.bodyDeadline = PATIENCE;
    limits.workDeadline = 200ms;
    limits.memoryBudget = std::size_t{64} << 20;
  });
  // The address's one worker is held until the test lets it go.
  const int first = client->Connect("127.0.0.2");
  LoopbackClient::Write(first, LoopbackClient::Post("/requests", Batch("Block")));
  ASSERT_TRUE(latches.AwaitHeld(1, PATIENCE));
  // The second waits longer than it may, holding a large body meanwhile.
  const Json large = Batch("Ponder", Json::Object({{"pad", std::string(600000, 'p')}}));
  const int second = client->Connect("127.0.0.2");
  LoopbackClient::Write(second, LoopbackClient::Post("/requests", large));
  const Heard waited = Answer(second);
  EXPECT_EQ(waited.status, 503);
  EXPECT_EQ(waited.body["error"], R"({"server": "BUSY"})"_json);
  // Withdrawn, it gave back its body and its charge then, not once the busy worker came to it.
  EXPECT_LT(front->Counts().held, 600000u);
  latches.Release();
  EXPECT_EQ(Answer(first).status, 200);
  // The worker that is free again finds nothing of the withdrawn request, which never ran.
  EXPECT_EQ(StatusFrom("127.0.0.2"), 200);
  EXPECT_EQ(pondering, 0);
}

TEST_F(HttpFrontTest, TheSignInLanesWaitEndsWithADeadlineThatPassedWhileItsBatchWasParsed) {
  Serve([](FrontLimits& limits) {
    limits.workDeadline = 50ms;
    limits.memoryBudget = std::size_t{1} << 30;
  });
  // A sign-in holds the writer, which every later one on the lane waits for: sent again should a busy machine let its
  // deadline pass before a worker took it.
  for (int tries = 0; tries < 10 && latches.held == 0; ++tries) {
    const int socket = client->Connect(fmt::format("127.0.2.{}", 1 + tries).c_str());
    LoopbackClient::Write(socket, LoopbackClient::Post("/requests", Batch("Latch")));
    latches.AwaitHeld(1, 1s);
  }
  ASSERT_EQ(latches.held, 1);
  // A sign-in whose body takes longer to parse than its deadline: the deadline passes on the ordinary worker, and its
  // wait for the lane must not begin.
  std::string values = "[0";
  while (values.size() < 400000) values += ",0";
  std::string body = Batch("Latch", Json::Object({{"pad", "PAD"}})).Dump();
  body.replace(body.find("\"PAD\""), 5, values + "]");
  const std::string probe = "POST /requests HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body;
  // Answered once its parse is done, while the writer is still held (until the fixture lets it go).
  const Heard heard = Timed("127.0.3.1", probe).first;
  EXPECT_EQ(heard.status, 503);
  EXPECT_EQ(heard.body["error"], R"({"server": "BUSY"})"_json);
  EXPECT_EQ(latches.held, 1);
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
  const auto polls = [&](int count) {
    return Await([count](const FrontCounts& counts) { return counts.polls == count; });
  };
  std::vector<int> held;
  const struct {
    const Player& player;
    const char* from;
  } first[] = {{ann, "127.0.0.2"}, {ann, "127.0.0.3"}, {bob, "127.0.0.4"}};
  for (const auto& [player, from] : first) {
    held.push_back(poll(player, from));
    // Each is parked before the next is judged.
    ASSERT_TRUE(polls(static_cast<int>(held.size())));
  }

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

  // A client that gives up its poll frees its place on the token and in all, even with much sent meanwhile: a close
  // after 20,000 bytes, and a reset.
  LoopbackClient::Write(held[0], std::string(20000, 'x'));
  shutdown(held[0], SHUT_WR);
  ASSERT_TRUE(polls(2));
  held.erase(held.begin());
  held.push_back(poll(ann, "127.0.0.6"));
  ASSERT_TRUE(polls(3));
  for (const Player* recipient : {static_cast<const Player*>(&ann), &bob})
    Ask(cid, "Wave", Json::Object({{"to", recipient->userId}}));
  for (const int socket : held) {
    const Heard heard = Answer(socket);
    EXPECT_EQ(heard.status, 200);
    EXPECT_EQ(heard.body["pushes"].At(0)["data"], cid.userId);
  }

  // One address holds only so many polls.
  ASSERT_TRUE(polls(0));
  held = {poll(dan, "127.0.0.7"), poll(eve, "127.0.0.7")};
  ASSERT_TRUE(polls(2));
  const Heard third = Answer(poll(fay, "127.0.0.7"));
  EXPECT_EQ(third.status, 429);
  EXPECT_EQ(third.body["error"], R"({"address": "TOO_MANY"})"_json);
}

TEST_F(HttpFrontTest, AHeldPollsAnswerCountsAgainstTheBudgetUntilItIsTaken) {
  Serve([](FrontLimits& limits) {
    limits.memoryBudget = std::size_t{64} << 20;
    limits.answerDeadline = 30s;
  });
  const int socket = client->Connect("127.0.0.2");
  const int window = 65536;
  setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
  LoopbackClient::Write(socket, PollOf(ann));
  ASSERT_TRUE(Await([](const FrontCounts& counts) { return counts.polls == 1; }));
  // A push larger than the system takes in on the connection's behalf wakes it; its client does not read.
  Ask(ann, "Shout", Json::Object({{"bytes", 6 << 20}}));
  EXPECT_TRUE(Await([](const FrontCounts& counts) { return counts.held >= std::size_t{6} << 20; }));
  // Taken, it gives its room back.
  std::size_t read = 0;
  char piece[65536];
  for (const auto until = Clock::now() + PATIENCE; read < (std::size_t{6} << 20) && Clock::now() < until;) {
    const ssize_t count = recv(socket, piece, sizeof piece, 0);
    if (count <= 0) break;
    read += static_cast<std::size_t>(count);
  }
  EXPECT_GE(read, std::size_t{6} << 20);
  EXPECT_TRUE(Await([](const FrontCounts& counts) { return counts.held == 0; }));
}

TEST_F(HttpFrontTest, BodiesAndAnswersInFlightShareOneBudget) {
  const auto large = [](std::size_t bytes) {
    return "POST /requests HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(bytes) + "\r\n\r\n{";
  };
  // Heads that promise large bodies and send a byte hold that byte, not what they promise, and what one address may
  // promise is bounded by its share of the budget: the first head of each address is read, the next refused at once.
  std::vector<int> promising;
  const std::uint64_t tooMany = Refusals("429 address TOO_MANY");
  for (int address = 0; address < 8; ++address) {
    for (int count = 0; count < 3; ++count) {
      promising.push_back(client->Connect(fmt::format("127.0.1.{}", 1 + address).c_str()));
      LoopbackClient::Write(promising.back(), large(std::size_t{1} << 20));
    }
  }
  ASSERT_TRUE(Await([&](const FrontCounts&) { return Refusals("429 address TOO_MANY") == tooMany + 16; }));
  EXPECT_LT(front->Counts().held, 1024u);
  // Honest requests, small and large, are served beside them.
  EXPECT_EQ(StatusFrom("127.0.0.5"), 200);
  const Json save =
      Batch("UpdatePlayerStringData", Json::Object({{"dataKey", "large"}, {"dataVal", std::string(900000, 'x')}}));
  const Heard saved = Timed("127.0.0.5", LoopbackClient::Post("/requests", save)).first;
  EXPECT_EQ(saved.status, 200);
  EXPECT_FALSE(saved.body["answers"].At(0).Has("error")) << saved.body.Dump();
  EXPECT_TRUE(Stored("large"));
  // A body holds what has come of it.
  const int half = client->Connect("127.0.0.4");
  LoopbackClient::Write(half, large(1200000) + std::string(600000, ' '));
  ASSERT_TRUE(Await([](const FrontCounts& counts) { return counts.held >= 600000; }));
  EXPECT_LT(front->Counts().held, 1200000u + 1024u);
  for (const int socket : promising) shutdown(socket, SHUT_RDWR);
  shutdown(half, SHUT_RDWR);
  ASSERT_TRUE(Await([](const FrontCounts& counts) { return counts.held == 0; }));

  // What a body takes once parsed counts before it is parsed: a small body of many values does not fit.
  std::string values = "[0";
  while (values.size() < 60000) values += ",0";
  const Heard costly = Timed("127.0.0.5", LoopbackClient::Post("/requests", *Json::Parse(values + "]"))).first;
  EXPECT_EQ(costly.status, 503);
  EXPECT_EQ(costly.body["error"], R"({"server": "BUSY"})"_json);

  // An answer that its client does not take holds the budget. Its address's requests are refused meanwhile; a large
  // answer of another that finds no room is refused, while small answers keep their share. The answers held are files,
  // larger than the system takes in on a connection's behalf, which a batch's answers never are.
  options.bundleFile = folder.Path() + "/bundle.zip";
  std::ofstream(options.bundleFile, std::ios::binary) << std::string(std::size_t{6} << 20, 'b');
  Restart(Handlers());
  Serve([](FrontLimits& limits) {
    limits.memoryBudget = std::size_t{16} << 20;
    limits.answerDeadline = 60s;
  });
  const auto fetch = [&](const char* from) {
    const int socket = client->Connect(from);
    const int window = 4096;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    LoopbackClient::Write(socket, "GET /files/bundle.zip HTTP/1.1\r\nHost: x\r\n\r\n");
    return socket;
  };
  const auto held = [&](std::size_t bytes) {
    return Await([bytes](const FrontCounts& counts) { return counts.held >= bytes; }, 30s);
  };
  const std::vector<int> readers{fetch("127.0.0.6"), fetch("127.0.0.7")};
  ASSERT_TRUE(held(std::size_t{12} << 20));
  const struct {
    const char* from;
    int bytes;
    int status;
    Json error;
  } cases[] = {
      {"127.0.0.6", 10, 429, R"({"address": "TOO_MANY"})"_json},
      {"127.0.0.8", 30000, 200, Json()},
  };
  for (const auto& [from, bytes, status, error] : cases) {
    SCOPED_TRACE(bytes);
    const Heard heard =
        Timed(from, LoopbackClient::Post("/requests", Batch("Recite", Json::Object({{"bytes", bytes}})))).first;
    EXPECT_EQ(heard.status, status);
    EXPECT_EQ(heard.body["error"], error);
  }
  // A batch whose write has taken effect gets its answers: a large one that finds no room is that request's own
  // refusal, and the others are kept.
  Json batch = Batch("UpdatePlayerStringData", Json::Object({{"dataKey", "handled"}, {"dataVal", "1"}}));
  Json requests = batch["requests"];
  requests.Push(Batch("Recite", Json::Object({{"bytes", 2 << 20}}))["requests"].At(0));
  requests.Push(Batch("GetServerTime")["requests"].At(0));
  batch.Set("requests", requests);
  const Heard handled = Timed("127.0.0.8", LoopbackClient::Post("/requests", batch)).first;
  EXPECT_EQ(handled.status, 200);
  EXPECT_FALSE(handled.body["answers"].At(0).Has("error"));
  EXPECT_EQ(handled.body["answers"].At(1), R"({"error": {"server": "BUSY"}})"_json);
  EXPECT_FALSE(handled.body["answers"].At(2).Has("error"));
  EXPECT_TRUE(Stored("handled"));
  // Its client gone, with a reset (a close with unread data keeps the window shut, which only the deadline ends), the
  // answer gives its room back.
  for (const int socket : readers) {
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    // Closed in place: the number stays taken until the fixture closes it.
    const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    dup2(nothing, socket);
    close(nothing);
  }
  EXPECT_TRUE(Await([](const FrontCounts& counts) { return counts.held == 0; })) << front->Counts().held;
  EXPECT_EQ(StatusFrom("127.0.0.6"), 200);

  // One not taken within its deadline is dropped with its connection, and frees the budget as well.
  Serve([](FrontLimits& limits) {
    limits.memoryBudget = std::size_t{16} << 20;
    limits.answerDeadline = 1s;
  });
  const int unread = fetch("127.0.0.6");
  ASSERT_TRUE(held(std::size_t{6} << 20));
  EXPECT_TRUE(Await([](const FrontCounts& counts) { return counts.held == 0; }));
  EXPECT_TRUE(ClosedWithin(unread, PATIENCE));
}

TEST_F(HttpFrontTest, AHeadOrABodyBelowTheMinimumRateIsCutAfterItsGrace) {
  Serve([](FrontLimits& limits) {
    limits.headDeadline = limits.bodyDeadline = 20s;
    limits.minimumRate = 100;
    limits.rateGrace = 500ms;
  });
  const std::string post = KeptPost("/requests", Batch("GetServerTime"));
  const struct {
    const char* field;
    std::string start;
  } cases[] = {
      {"head", post.substr(0, 20)},
      {"body", "POST /requests HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n{"},
  };
  for (const auto& [field, start] : cases) {
    SCOPED_TRACE(field);
    const int socket = client->Connect("127.0.0.2");
    const auto begun = Clock::now();
    LoopbackClient::Write(socket, start);
    // A byte every 100 ms is a tenth of the pace asked.
    std::string pending;
    Heard heard;
    while (heard.status == 0 && Clock::now() - begun < PATIENCE) {
      std::this_thread::sleep_for(100ms);
      if (!LoopbackClient::Write(socket, "x")) break;
      heard = ReadAnswer(socket, pending, 1ms);
    }
    if (heard.status == 0) heard = ReadAnswer(socket, pending);
    const auto took = Clock::now() - begun;
    EXPECT_EQ(heard.status, 408);
    EXPECT_EQ(heard.body["error"], Json::Object({{field, "TIMEOUT"}}));
    EXPECT_GE(took, 500ms);
    EXPECT_LT(took, 3s);
  }
  // One that keeps the pace is read whole, however long it takes within its deadline.
  const int paced = client->Connect("127.0.0.3");
  for (std::size_t at = 0; at < post.size(); at += 20) {
    LoopbackClient::Write(paced, post.substr(at, 20));
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(Answer(paced).status, 200);
}

TEST_F(HttpFrontTest, PlayersBehindOneAddressKeepTheirPlacesAgainstATricklingStranger) {
  Serve([](FrontLimits& limits) {
    limits.connections = 40;
    limits.connectionsPerAddress = 64;
    limits.headDeadline = limits.bodyDeadline = 10s;
    limits.idleTimeout = 10s;
    limits.rateGrace = 1s;
  });
  // Thirty players behind one address, each on a connection it keeps.
  constexpr int PLAYERS = 30;
  std::vector<int> players;
  for (int index = 0; index < PLAYERS; ++index) {
    players.push_back(client->Connect("127.0.0.2"));
    LoopbackClient::Write(players.back(), KeptPost("/requests", Batch("GetServerTime")));
    ASSERT_EQ(Answer(players.back()).status, 200);
  }
  // A stranger takes every other place, one connection a fresh address, each trickling a byte now and then and
  // replaced when it ends.
  std::atomic<bool> stop = false;
  std::atomic<int> strangers = 0;
  std::thread stranger([&] {
    std::vector<int> held;
    for (int number = 0; !stop; ++number) {
      for (auto socket = held.begin(); socket != held.end();) {
        char piece[512];
        if (recv(*socket, piece, sizeof piece, MSG_DONTWAIT) != -1 || !LoopbackClient::Write(*socket, "X")) {
          close(*socket);
          socket = held.erase(socket);
        } else {
          ++socket;
        }
      }
      while (held.size() < 20 && !stop) {
        const int socket = Dial(port, fmt::format("127.6.{}.{}", number / 250 % 250, 1 + number % 250));
        ++number;
        if (socket < 0) break;
        LoopbackClient::Write(socket, "POST /requests HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n");
        held.push_back(socket);
        ++strangers;
      }
      std::this_thread::sleep_for(200ms);
    }
    for (const int socket : held) close(socket);
  });
  // The players ask again and again, each on its kept connection, while the stranger keeps up its places.
  const auto begun = Clock::now();
  int asked = 0;
  std::map<int, int> statuses;
  while (Clock::now() - begun < 3s || strangers < 60) {
    if (Clock::now() - begun > 60s) break;
    for (const int socket : players) {
      LoopbackClient::Write(socket, KeptPost("/requests", Batch("GetServerTime")));
      std::string pending;
      ++statuses[ReadAnswer(socket, pending).status];
      ++asked;
      std::this_thread::sleep_for(5ms);
    }
    // And a player of an address of its own, on a fresh connection.
    ++statuses[StatusFrom("127.0.0.3")];
    ++asked;
  }
  stop = true;
  stranger.join();
  EXPECT_GE(strangers, 60);
  // Every request was answered and served: none was refused, and none met a closed connection.
  EXPECT_EQ(statuses, (std::map<int, int>{{200, asked}}));
}

TEST_F(HttpFrontTest, AnAnswerBeingReadNeverGivesWayWhileIdleConnectionsOfItsHouseholdDo) {
  options.bundleFile = folder.Path() + "/bundle.zip";
  std::ofstream(options.bundleFile, std::ios::binary) << std::string(std::size_t{6} << 20, 'b');
  Restart(Handlers());
  Serve([](FrontLimits& limits) {
    limits.connections = 4;
    limits.connectionsPerAddress = 4;
    limits.memoryBudget = std::size_t{64} << 20;
    limits.answerDeadline = limits.idleTimeout = 30s;
  });
  // A household reads a large answer slowly, beside its kept connections.
  const int reader = client->Connect("127.0.0.2");
  const int window = 65536;
  setsockopt(reader, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
  LoopbackClient::Write(reader, "GET /files/bundle.zip HTTP/1.1\r\nHost: x\r\n\r\n");
  std::vector<int> kept;
  for (int count = 0; count < 2; ++count) {
    kept.push_back(client->Connect("127.0.0.2"));
    LoopbackClient::Write(kept.back(), KeptPost("/requests", Batch("GetServerTime")));
    ASSERT_EQ(Answer(kept.back()).status, 200);
  }
  ASSERT_TRUE(Await([](const FrontCounts& counts) { return counts.held >= std::size_t{6} << 20; }));
  // Newcomers, who keep their connections, take the places of the kept connections, never the answer's.
  for (const char* from : {"127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
    const int socket = client->Connect(from);
    LoopbackClient::Write(socket, KeptPost("/requests", Batch("GetServerTime")));
    EXPECT_EQ(Answer(socket).status, 200);
  }
  for (const int socket : kept) EXPECT_TRUE(ClosedWithin(socket, PATIENCE));
  std::size_t read = 0;
  char piece[65536];
  for (const auto until = Clock::now() + 30s; Clock::now() < until;) {
    const ssize_t count = recv(reader, piece, sizeof piece, 0);
    if (count <= 0) break;
    read += static_cast<std::size_t>(count);
    if (read >= (std::size_t{6} << 20)) break;
  }
  EXPECT_GE(read, std::size_t{6} << 20);
}

TEST_F(HttpFrontTest, BehindATrustedProxyEachForwardedClientIsLimitedAlone) {
  // On either family: behind "::" the proxy's connections come as IPv4 addresses mapped into IPv6.
  for (const char* host : {"127.0.0.1", "::"}) {
    SCOPED_TRACE(host);
    Serve({}, host);
    const auto through = [&](const char* peer, const char* forwarded) {
      const int socket = client->Connect(peer);
      LoopbackClient::Write(socket,
                            KeptPost("/requests", Batch("GetServerTime"),
                                     forwarded ? fmt::format("X-Forwarded-For: 203.0.113.7, {}\r\n", forwarded) : ""));
      return Answer(socket).status;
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
      for (const char* forwarded : held) EXPECT_EQ(through(PROXY, forwarded), 200);
      EXPECT_EQ(through(PROXY, refused), 429);
      EXPECT_EQ(through(PROXY, served), 200);
    }
    // The proxy's own requests are no household's.
    for (int count = 0; count < 4; ++count) EXPECT_EQ(through(PROXY, nullptr), 200);
    // The same header from a peer that is not trusted names nobody: that peer is counted.
    for (int count = 0; count < 3; ++count) EXPECT_EQ(through("127.0.0.2", "198.51.100.9"), 200);
    EXPECT_EQ(through("127.0.0.2", "198.51.100.9"), 429);
  }
}

TEST_F(HttpFrontTest, ListeningOnEveryAddressServesBothFamilies) {
  Serve([](FrontLimits&) {}, "::");
  EXPECT_EQ(StatusFrom("127.0.0.2"), 200);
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
