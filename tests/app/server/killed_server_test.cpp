// A real quindle-server killed while many players write at once, their writes sharing commits.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "support/loopback_client.h"
#include "support/server_process.h"

namespace Quindle {
namespace {

TEST(KilledServer, KeepsEveryWriteThatItAnsweredWhenKilledAmongManyWriters) {
  constexpr int PLAYERS = 8;
  ServerProcess server;
  // The last colon is the one before the port, since the scheme has a colon of its own. The number
  // is read once and used again after the restart, so the server must come back on the same port.
  const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
  LoopbackClient client(port);

  struct Player {
    std::string deviceId;
    std::string token;
    std::atomic<int> acknowledged = 0;
  };
  // Sized once and never grown: the writers keep references to the elements, and a Player with its
  // atomic could not be moved anyway.
  std::vector<Player> players(PLAYERS);
  for (int index = 0; index < PLAYERS; ++index) {
    Player& player = players[static_cast<std::size_t>(index)];
    player.deviceId = "the device of writer number " + std::to_string(index);
    const auto [status, answer] = client.Exchange(
        "127.0.0.1", "/requests",
        LoopbackClient::Batch(player.deviceId, "", "DeviceAuthentication", Json::Object({{"displayName", "Writer"}})));
    // This may leave the test early because no thread runs yet. The same exit with writers still
    // unjoined would end the whole process.
    ASSERT_EQ(status, 200);
    player.token = answer["answers"].At(0)["scriptData"]["authToken"].AsString();
  }

  std::atomic<bool> killed = false;
  std::vector<std::thread> writers;
  for (Player& player : players) {
    writers.emplace_back([&] {
      // Each writer has its own client and sends its next write only after the last was answered,
      // so it never has more than one write in flight.
      LoopbackClient own(port);
      for (int count = 1; !killed; ++count) {
        const auto [status, answer] = own.Exchange(
            "127.0.0.1", "/requests",
            LoopbackClient::Batch(player.deviceId, player.token, "UpdatePlayerStringData",
                                  Json::Object({{"dataKey", "count"}, {"dataVal", std::to_string(count)}})));
        // Ends the writer at the first failed exchange, before the count is recorded, so
        // acknowledged holds only writes that were answered without an error.
        if (status != 200 || answer["answers"].At(0).Has("error")) break;
        player.acknowledged = count;
      }
    });
  }
  // Killed once every writer has had a few writes answered, however long the machine takes to get there.
  const auto writing = [&] {
    return std::ranges::all_of(players, [](const Player& player) { return player.acknowledged >= 3; });
  };
  // Checks every 10 ms, for at most 60 s. When the time runs out the server is killed all the
  // same, and a writer with no answered write then fails the check below.
  for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
       !writing() && std::chrono::steady_clock::now() < giveUp;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The kill comes before the flag, so that it strikes while writers are still sending. The other
  // way round they could finish their last write in peace.
  server.Kill();
  killed = true;
  for (std::thread& writer : writers) writer.join();

  server.Start();
  for (const Player& player : players) {
    EXPECT_GT(player.acknowledged, 0);
    const auto [status, answer] = client.Exchange(
        "127.0.0.1", "/requests", LoopbackClient::Batch(player.deviceId, player.token, "AccountDetails"));
    ASSERT_EQ(status, 200);
    // One more may be there: written, but killed before its answer went out.
    const int stored = std::stoi(answer["answers"].At(0)["scriptData"]["scriptData"]["count"].AsString("0"));
    // With 5 writes acknowledged the server may hold 5 or 6: 4 would be a lost write, and 7 is
    // impossible with one in flight. A missing count reads as 0 and fails here too.
    EXPECT_GE(stored, player.acknowledged);
    EXPECT_LE(stored, player.acknowledged + 1);
  }
}

}  // namespace
}  // namespace Quindle
