// Sign-ins wait for their hashes on workers of their own, so that however many arrive, other requests are served.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "backend/http/http_front.h"
#include "backend/server.h"
#include "driver/temporary_folder.h"
#include "support/loopback_client.h"

namespace Quindle::Backend {
namespace {

// A sign-in that holds the writer until the test lets it go: the others wait for it, each on its worker.
struct Stalls {
  std::mutex mutex;
  std::condition_variable changed;
  int held = 0;
  bool released = false;

  void Release() {
    const std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }
  // As at the start, for a test run again in the same process.
  void Reset() {
    const std::lock_guard lock(mutex);
    held = 0;
    released = false;
  }
};
Stalls stalls;

Json Stall(Request&) {
  std::unique_lock lock(stalls.mutex);
  ++stalls.held;
  stalls.changed.notify_all();
  stalls.changed.wait(lock, [] { return stalls.released; });
  return {};
}

// Reads until the server closes, with a patience of seconds.
std::string AnswerOn(int socket) {
  std::string answer;
  for (int tries = 0; tries < 6 && answer.empty(); ++tries) answer = LoopbackClient::ReadAll(socket);
  return answer;
}

TEST(SignInLane, OrdinaryRequestsAreAnsweredWhileEverySignInIsHeld) {
  stalls.Reset();
  const TemporaryFolder folder;
  ServerOptions options;
  options.databaseFile = folder.Path() + "/server.db";
  options.hashCost = HashCost::Minimal;
  options.hashThreads = 2;
  Catalogue catalogue = Catalogue::OfEveryTopic();
  catalogue.Handle("Stall", Stall, Access::Anyone, Effect::Hashes);
  Server server(std::move(options), std::move(catalogue));
  std::optional<HttpFront> front(std::in_place, server);
  const int port = front->Listen("127.0.0.1", 0).value();

  // More sign-ins than every worker of the front together, each from an address of its own.
  constexpr int SIGN_INS = 24;
  std::vector<std::thread> signIns;
  std::vector<int> statuses(SIGN_INS);
  const struct Ending {
    std::vector<std::thread>& threads;
    std::optional<HttpFront>& front;
    ~Ending() {
      stalls.Release();
      for (std::thread& thread : threads) thread.join();
      front.reset();
    }
  } ending{signIns, front};
  for (int index = 0; index < SIGN_INS; ++index) {
    signIns.emplace_back([&, index] {
      LoopbackClient client(port);
      const int socket = client.Connect(("127.0.1." + std::to_string(index + 1)).c_str());
      if (!LoopbackClient::Write(socket,
                                 LoopbackClient::Post("/requests", LoopbackClient::Batch("a device", "", "Stall")))) {
        return;
      }
      statuses[index] = LoopbackClient::Parse(AnswerOn(socket)).first;
    });
  }
  {
    std::unique_lock lock(stalls.mutex);
    ASSERT_TRUE(stalls.changed.wait_for(lock, std::chrono::seconds(60), [&] { return stalls.held == 1; }));
  }
  // Every sign-in on the lane: one in the writer, the others waiting for it or for a worker of the lane.
  const auto onLane = [&] { return front->Counts().hashing; };
  const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (onLane() < SIGN_INS && std::chrono::steady_clock::now() < patience) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(onLane(), SIGN_INS);

  // A read, which needs neither the writer nor a hash.
  LoopbackClient client(port);
  const int socket = client.Connect("127.0.2.1");
  ASSERT_TRUE(LoopbackClient::Write(
      socket, LoopbackClient::Post("/requests", LoopbackClient::Batch("another device", "", "Connect"))));
  const std::string answer = AnswerOn(socket);
  EXPECT_EQ(LoopbackClient::Parse(answer).first, 200) << answer;
  {
    const std::lock_guard lock(stalls.mutex);
    EXPECT_EQ(stalls.held, 1) << "the sign-ins were held throughout";
  }
  EXPECT_EQ(onLane(), SIGN_INS);

  stalls.Release();
  for (std::thread& thread : signIns) thread.join();
  signIns.clear();
  EXPECT_EQ(statuses, std::vector(SIGN_INS, 200));
}

}  // namespace
}  // namespace Quindle::Backend
