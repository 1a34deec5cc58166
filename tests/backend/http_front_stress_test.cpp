// The front raced on purpose: households that give way while their next request is already on its way, and clients
// that never close. Each runs for a few seconds, and what it checks is the state the front comes back to.
#include <sys/socket.h>

#include <mutex>

#include "support/front_test.h"

namespace Quindle::Backend {
namespace {

using HttpFrontStress = FrontTest;
using Clock = std::chrono::steady_clock;

// What a client saw of one connection: its answer, the end of what the server sends, and the reset that the server's
// close makes of what the client sends after it, which its next write meets.
struct Seen {
  int socket = -1;
  bool trickles = false;
  std::string pending;
  std::optional<Heard> heard;
  Clock::time_point answered;
  bool ended = false;
  std::optional<Clock::time_point> reset;
};

// The answer whole in `pending`, if it has come.
std::optional<Heard> Parsed(const std::string& pending) {
  const std::size_t end = pending.find("\r\n\r\n");
  if (end == std::string::npos) return std::nullopt;
  const std::size_t field = pending.find("Content-Length: ");
  const std::size_t length = field != std::string::npos && field < end ? std::stoul(pending.substr(field + 16)) : 0;
  if (pending.size() < end + 4 + length) return std::nullopt;
  Heard heard;
  std::tie(heard.status, heard.body) = LoopbackClient::Parse(pending.substr(0, end + 4 + length));
  return heard;
}

// Reads every connection until it has ended, and one that trickles until it is reset, or until `patience` has
// passed. One that trickles sends a byte every 100 ms once its answer has come.
void Watch(std::vector<Seen>& seen, std::chrono::seconds patience) {
  auto trickled = Clock::now();
  for (const auto until = Clock::now() + patience; Clock::now() < until;) {
    std::vector<pollfd> open;
    std::vector<Seen*> which;
    for (Seen& one : seen) {
      if (one.reset || (one.ended && !one.trickles)) continue;
      open.push_back({one.socket, POLLIN, 0});
      which.push_back(&one);
    }
    if (open.empty()) return;
    poll(open.data(), open.size(), 20);
    const auto now = Clock::now();
    for (std::size_t at = 0; at < open.size(); ++at) {
      if (!(open[at].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Seen& one = *which[at];
      char piece[4096];
      const ssize_t count = recv(one.socket, piece, sizeof piece, MSG_DONTWAIT);
      if (count < 0 && errno != EAGAIN) one.reset = now;
      if (count == 0) one.ended = true;
      if (count <= 0) continue;
      one.pending.append(piece, static_cast<std::size_t>(count));
      if (!one.heard && (one.heard = Parsed(one.pending))) one.answered = now;
    }
    if (now - trickled < 100ms) continue;
    trickled = now;
    for (Seen& one : seen) {
      if (one.trickles && one.heard && !one.reset && !LoopbackClient::Write(one.socket, "x")) one.reset = now;
    }
  }
}

TEST_F(HttpFrontStress, SilentClientsAreClosedWithinTheirDrainAndEveryRefusalArrivesAsItsAnswer) {
  Serve([](FrontLimits& limits) {
    limits.connections = 400;
    // Only the drains end these connections.
    limits.headDeadline = limits.bodyDeadline = limits.idleTimeout = 20s;
  });
  // The places of one address are taken, so that all that it opens beyond are refused.
  for (int count = 0; count < 3; ++count) client->Connect("127.7.0.1");
  ASSERT_TRUE(Await([](const FrontCounts& counts) { return counts.connections == 3; }));
  const std::string request = LoopbackClient::Post("/requests", Batch("GetServerTime"));
  // Answered ones, from addresses of their own, and refused ones, more than are refused at once; and a tenth of each
  // sends a byte now and then after its answer.
  constexpr int EACH = 150;
  std::vector<Seen> seen;
  for (int index = 0; index < 2 * EACH; ++index) {
    const std::string from = index < EACH ? fmt::format("127.8.{}.{}", index / 3, 1 + index % 3) : "127.7.0.1";
    Seen& one = seen.emplace_back();
    one.socket = client->Connect(from.c_str());
    one.trickles = index % 10 == 0;
    ASSERT_GE(one.socket, 0);
    LoopbackClient::Write(one.socket, request);
  }
  Watch(seen, 15s);

  Clock::time_point last;
  for (std::size_t index = 0; index < seen.size(); ++index) {
    SCOPED_TRACE(index);
    const Seen& one = seen[index];
    ASSERT_TRUE(one.heard);
    last = std::max(last, one.answered);
    if (index < EACH) {
      EXPECT_EQ(one.heard->status, 200);
    } else {
      EXPECT_EQ(one.heard->status, 429);
      EXPECT_EQ(one.heard->body["error"], R"({"address": "TOO_MANY"})"_json);
    }
    EXPECT_TRUE(one.ended);
    // A byte now and then does not hold the connection open.
    if (one.trickles) {
      ASSERT_TRUE(one.reset);
      EXPECT_LT(*one.reset - one.answered, 2s);
    }
  }
  // Nor does silence.
  EXPECT_TRUE(Await([](const FrontCounts& counts) { return counts.connections == 3 && counts.draining == 0; },
                    std::chrono::duration_cast<std::chrono::milliseconds>(last + 2s - Clock::now())));
  EXPECT_EQ(Refusals("429 address TOO_MANY"), static_cast<std::uint64_t>(EACH));
}

TEST_F(HttpFrontStress, AHouseholdThatPipelinesWhileNewcomersTakeItsPlacesLeavesNothingBehind) {
  Serve([](FrontLimits& limits) {
    limits.connections = 36;
    limits.connectionsPerAddress = 16;
    limits.workers = 4;
    limits.workingPerAddress = 2;
  });
  std::atomic<bool> stop = false;
  std::atomic<int> gaveWay = 0;
  const std::string request = KeptPost("/requests", Batch("GetServerTime"));
  std::vector<std::thread> clients;
  // Each of the household's connections sends its next request before it reads the answer to the last, so that
  // it is often given up with its next request already read; it comes back when it has been.
  for (int index = 0; index < 16; ++index) {
    clients.emplace_back([&] {
      while (!stop) {
        const int socket = Dial(port, "127.4.0.1");
        std::string pending;
        LoopbackClient::Write(socket, request);
        while (!stop && LoopbackClient::Write(socket, request)) {
          const Heard heard = ReadAnswer(socket, pending, 2s);
          // Given way: told so. A slow answer on a busy machine is no such thing, and the connection starts again.
          if (heard.status == 503) ++gaveWay;
          if (heard.status != 200) break;
        }
        close(socket);
      }
    });
  }
  // Filler from addresses of their own, which sends nothing and comes back when cut.
  std::atomic<int> fillersCut = 0;
  clients.emplace_back([&] {
    std::vector<int> held(24, -1);
    while (!stop) {
      for (std::size_t index = 0; index < held.size(); ++index) {
        char piece[512];
        if (held[index] >= 0 && recv(held[index], piece, sizeof piece, MSG_DONTWAIT) != -1) {
          close(held[index]);
          held[index] = -1;
          ++fillersCut;
        }
        if (held[index] < 0) held[index] = Dial(port, fmt::format("127.3.0.{}", 1 + index));
      }
      std::this_thread::sleep_for(5ms);
    }
    for (const int socket : held) {
      if (socket >= 0) close(socket);
    }
  });
  // A newcomer from a fresh address every few milliseconds: each hears its answer, served or refused.
  std::mutex mutex;
  std::map<int, int> statuses;
  clients.emplace_back([&] {
    for (int number = 0; !stop; ++number) {
      const int socket = Dial(port, fmt::format("127.5.{}.{}", number / 250 % 250, 1 + number % 250));
      LoopbackClient::Write(socket, LoopbackClient::Post("/requests", Batch("GetServerTime")));
      std::string pending;
      const int status = ReadAnswer(socket, pending, 5s).status;
      close(socket);
      const std::lock_guard lock(mutex);
      ++statuses[status];
    }
  });
  // At least four seconds, and until newcomers have got in in the fillers' places, which a busy machine may put off.
  // Open connections stay within the places and the refusals, and those cut short that have yet to close.
  const auto served = [&] {
    const std::lock_guard lock(mutex);
    return statuses[200];
  };
  const auto begun = Clock::now();
  while (Clock::now() - begun < 4s || ((fillersCut == 0 || served() == 0) && Clock::now() - begun < 60s)) {
    EXPECT_LE(front->Counts().connections, 36 + 128 + 16);
    std::this_thread::sleep_for(10ms);
  }
  stop = true;
  for (std::thread& thread : clients) thread.join();

  // Every newcomer heard its answer; some got in, in the places of connections that sent nothing, and the household
  // that kept up its pace seldom gave way, if ever: only when it was what owed its phase longest.
  EXPECT_EQ(statuses[0], 0);
  EXPECT_GT(statuses[200], 0);
  EXPECT_GT(fillersCut, 0);
  EXPECT_LT(gaveWay, fillersCut);
  EXPECT_TRUE(Await([](const FrontCounts& counts) { return counts.connections == 0 && counts.polls == 0; }));
  EXPECT_EQ(StatusFrom("127.0.0.2"), 200);
}

}  // namespace
}  // namespace Quindle::Backend
