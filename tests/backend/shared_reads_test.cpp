// The reads that every player shares are made once for all who ask at once, and the copies that askers and a writer
// race on still show each player their own new score.
#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>

#include "driver/temporary_folder.h"
#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

// Askers who come while the first makes the copy wait for it; when the making fails, one of them makes it instead.
TEST(SharedReads, AskersAtOnceShareOneCopyAndAFailedOneIsMadeAgain) {
  SharedReads reads(std::chrono::seconds(1));
  const DateTime now{2026, 3, 4, 12};
  constexpr int ASKERS = 12;
  std::atomic<int> makes = 0;
  std::atomic<int> failures = 0;
  std::vector<SharedReads::Copy> copies(ASKERS);
  std::latch start(ASKERS);
  std::vector<std::thread> askers;
  for (int index = 0; index < ASKERS; ++index) {
    askers.emplace_back([&, index] {
      start.arrive_and_wait();
      try {
        copies[index] = reads.Get("list", now, [&] {
          // Long enough for every asker to come while it is made.
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          if (makes++ == 0) throw std::runtime_error("the database is busy");
          return Json::Array({Json(makes.load())});
        });
      } catch (const std::runtime_error&) {
        ++failures;
      }
    });
  }
  for (std::thread& asker : askers) asker.join();
  EXPECT_EQ(makes, 2);
  EXPECT_EQ(failures, 1);
  std::erase(copies, nullptr);
  ASSERT_EQ(copies.size(), ASKERS - 1u);
  const SharedReads::Copy made = copies.front();
  EXPECT_EQ(*made, Json::Array({Json(2)}));
  for (const SharedReads::Copy& copy : copies) EXPECT_EQ(copy, made);

  // Fresh for a second, then made anew; a renewal is what the next asker gets.
  EXPECT_EQ(reads.Get("list", now + TimeSpan::FromMilliseconds(999), [] { return Json("later"); }), made);
  EXPECT_EQ(*reads.Get("list", now + TimeSpan::FromSeconds(1), [] { return Json("later"); }), Json("later"));
  reads.Renew("list", now + TimeSpan::FromSeconds(1), [] { return Json("renewed"); });
  EXPECT_EQ(*reads.Get("list", now + TimeSpan::FromSeconds(1), [] { return Json("again"); }), Json("renewed"));
}

class SharedLeaderboards : public BackendTest {
 protected:
  SharedLeaderboards() {
    options.databaseFile = folder.Path() + "/server.db";
    Restart();
  }

  // One request at `at` milliseconds after `now`, from any thread.
  Json AskAt(const Player& player, std::int64_t at, const char* name, const Json& attributes) {
    const Json message = Json::Object({{"name", name}, {"attributes", attributes}, {"token", player.token}});
    const Json device = Json::Object({{"id", player.deviceId}, {"secret", player.deviceSecret}});
    return server
        ->Exchange(Json::Object({{"device", device}, {"requests", Json::Array({message})}}),
                   now + TimeSpan::FromMilliseconds(at))["answers"]
        .At(0)["scriptData"];
  }

  const TemporaryFolder folder;
};

// Readers ask for the leaderboards while a writer raises its score and looks after each rise: every answer is in
// order and shows its asker as their own rows do, and the writer always sees its newest score.
TEST_F(SharedLeaderboards, AskersAndAWriterEachSeeTheirOwnScoreInTheLists) {
  constexpr int ASKERS = 6;
  constexpr int ROUNDS = 60;
  std::vector<Player> askers;
  for (int index = 0; index < ASKERS; ++index) {
    askers.push_back(NewPlayer("Asker " + std::to_string(index)));
    AskAt(askers.back(), 0, "UpdatePlayerScore",
          Json::Object({{"country", "DE"}, {"totalStars", 100 + index}, {"currentLevel", 60}}));
  }
  const Player writer = NewPlayer("Writer");
  // The clock moves by a tenth of a second each round, so that copies are made anew now and then.
  std::atomic<std::int64_t> clock = 0;
  std::atomic<bool> writing = true;

  const auto check = [](const Json& boards, const std::string& who) {
    for (const char* list : {"LB_WORLD", "LB_COUNTRY"}) {
      const std::vector<Json>& rows = boards[list].Items();
      for (std::size_t index = 1; index < rows.size(); ++index) {
        ASSERT_GE(rows[index - 1]["totalStars"].AsInt(), rows[index]["totalStars"].AsInt()) << list;
      }
      const Json& self = boards[std::string(list) + "_SELF"].At(0);
      const auto shown = std::ranges::find(rows, self["userId"], [](const Json& row) { return row["userId"]; });
      ASSERT_NE(shown, rows.end()) << who << " in " << list;
      EXPECT_EQ((*shown)["totalStars"], self["totalStars"]) << who << " in " << list;
    }
  };
  std::vector<std::thread> threads;
  for (const Player& asker : askers) {
    threads.emplace_back([&] {
      while (writing) check(AskAt(asker, clock, "GetLeaderboards", R"({"country": "DE"})"_json), "an asker");
    });
  }
  threads.emplace_back([&] {
    for (int round = 1; round <= ROUNDS; ++round) {
      AskAt(writer, clock, "UpdatePlayerScore",
            Json::Object({{"country", "DE"}, {"totalStars", 100 + round}, {"currentLevel", 60}}));
      const Json boards = AskAt(writer, clock, "GetLeaderboards", R"({"country": "DE"})"_json);
      check(boards, "the writer");
      EXPECT_EQ(boards["LB_WORLD_SELF"].At(0)["totalStars"], Json(100 + round));
      clock += 100;
    }
    writing = false;
  });
  for (std::thread& thread : threads) thread.join();
}

}  // namespace
}  // namespace Quindle::Backend
