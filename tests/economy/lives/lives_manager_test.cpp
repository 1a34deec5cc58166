/*
 * Checks how lives are spent, regenerated, granted and fetched, with the device's clock moved by
 * hand. A test first puts stored values into the player's data, then calls Start, which makes the
 * manager and runs one frame; Pass moves the clock on and lets a tick come. Time left is read as
 * text, and an empty text means that no timer is showing. The tests of uploads and gifts switch
 * the backend online and look at the calls it recorded.
 */
#include "economy/lives/lives_manager.h"

#include "core/util/time_stamps.h"
#include "economy/rewards/reward_items.h"
#include "support/player_fixture.h"

namespace Quindle {
namespace {

// One life comes back every 1800 s, up to 5; the times in the tests are worked out from these two
// numbers.
constexpr const char* SETTINGS = R"({"MaxLives": 5, "LiveGenerationTime": 1800})";

struct Lives : PlayerFixture {
  // The empty script means no tutorial. With a stage in it, losing a life would cost nothing, as
  // TheTutorialCostsNone shows.
  Lives() { UseBundle({{"MISCELLANEOUS_CONFIG", SETTINGS}, {"FTUE_SCRIPT_CONFIG", "{}"}}); }

  LivesManager& Start() {
    LivesManager& lives = LivesManager::Init();
    engine.Step();
    return lives;
  }
  // Moves the device's clock, then lets one tick come.
  void Pass(double seconds) {
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    // Five frames make 1.25 s: enough for one tick of a second, too short for two. The clock moves
    // first, so the tick already sees the new time.
    for (int frame = 0; frame < 5; ++frame) engine.Step(0.25);
  }
};

TEST_F(Lives, RegenerateWhileTheGameIsClosedAndStopWhenFull) {
  User().Lives().SetLivesCount(2);
  // 70 minutes hold two whole intervals of 30, which takes 2 lives to 4. The 10 minutes left over
  // count toward the next, so 20m remain once a tick has come.
  User().Lives().SetLivesTimeStamp(Util::FileTimeText(WallClock::UtcNow().AddMinutes(-70)));
  LivesManager& lives = Start();
  EXPECT_EQ(lives.LivesCount(), 4);
  EXPECT_EQ(lives.LivesTimeLeft(), "");
  Pass(0);
  EXPECT_EQ(lives.LivesTimeLeft(), "20m");

  Pass(1199);
  EXPECT_EQ(lives.LivesTimeLeft(), "1s");
  // Three hours would be worth six lives, but the count stops at 5 and the time stamp is cleared.
  Pass(3 * 3600);
  EXPECT_EQ(lives.LivesCount(), 5);
  EXPECT_EQ(lives.LivesTimeLeft(), "");
  EXPECT_EQ(User().Lives().LivesTimeStamp(), "");
}

TEST_F(Lives, TimeSpentFullIsNeverCredited) {
  LivesManager& lives = Start();
  // The count goes 5, 4, 5, 6. After two hours it drops to 5, and after two more to 4. Neither
  // wait was spent below the maximum, so the interval starts whole at 30m.
  lives.DeductLife();
  lives.AddSingleLife();
  lives.AddSingleLife();
  Pass(7200);
  lives.DeductLife();
  Pass(7200);
  lives.DeductLife();
  EXPECT_EQ(lives.LivesCount(), 4);
  EXPECT_EQ(lives.LivesTimeLeft(), "30m");

  // Below the maximum, a running interval keeps its progress.
  Pass(600);
  // Ten minutes of the interval have run. Losing and regaining a life must not start it again, so
  // 20m are left.
  lives.DeductLife();
  lives.AddSingleLife();
  EXPECT_EQ(lives.LivesTimeLeft(), "20m");
  lives.CompleteLives();
  EXPECT_EQ(lives.LivesCount(), 5);
}

TEST_F(Lives, InfiniteGrantsStackAndTheirTimeCountsTowardRegeneration) {
  LivesManager& lives = Start();
  // Six losses from five lives: the count stops at 0.
  for (int lost = 0; lost < 6; ++lost) lives.DeductLife();
  lives.AddInfinityLives(3600);
  Pass(1800);
  // The second grant adds to what is left of the first: 3600 - 1800 + 3600 = 5400 s, or 1h 30m.
  lives.AddInfinityLives(3600);
  EXPECT_EQ(lives.InfiniteTimeLeft(), "1h 30m");
  EXPECT_EQ(lives.LivesTimeLeftInSecs(), 0);
  EXPECT_EQ(lives.LivesCount(), 0);

  Pass(5400);
  EXPECT_FALSE(lives.IsInfiniteActive());
  // The infinite time lasted 1800 + 5400 = 7200 s, which is worth four lives. They are credited on
  // the tick after it ends, not on the one that ends it.
  Pass(1);
  EXPECT_EQ(lives.LivesCount(), 4);
}

// Follows both timers tick by tick around their end. The tick that reaches zero shows an empty
// text, and the next interval first shows on a later tick with the seconds since then already
// taken off. After the infinite lives, 3602 s have passed: two lives, and 2 s of the next
// interval, hence 29m 58s.
TEST_F(Lives, ATimerThatRunsOutShowsSoForATickAndTheNextStartsAtTheFollowingOne) {
  struct Tick {
    double seconds;
    int count;
    const char* livesTimeLeft;
    const char* infiniteTimeLeft;
  };
  const struct {
    const char* name;
    std::function<void(LivesManager&)> setUp;
    std::vector<Tick> ticks;
  } cases[] = {
      {"catching up below the maximum",
       [this](LivesManager& lives) {
         lives.DeductLife();
         lives.DeductLife();
         Pass(1799);
       },
       {{0, 3, "1s", ""}, {1, 4, "", ""}, {1, 4, "29m 59s", ""}}},
      {"infinite lives ending",
       [this](LivesManager& lives) {
         for (int lost = 0; lost < 5; ++lost) lives.DeductLife();
         lives.AddInfinityLives(3600);
         Pass(3599);
       },
       {{0, 0, "", "1s"}, {1, 0, "", ""}, {1, 2, "", ""}, {1, 2, "29m 58s", ""}}},
  };
  for (const auto& [name, setUp, ticks] : cases) {
    SCOPED_TRACE(name);
    // Resets the stored lives, so that the second case does not start from what the first one
    // left.
    User().Lives().SetLivesCount(5);
    User().Lives().SetLivesTimeStamp("");
    LivesManager& lives = Start();
    setUp(lives);
    for (const auto& [seconds, count, livesTimeLeft, infiniteTimeLeft] : ticks) {
      // A row of 0 seconds reads the state that setUp left, without another tick.
      if (seconds > 0) Pass(seconds);
      EXPECT_EQ(lives.LivesCount(), count);
      EXPECT_EQ(lives.LivesTimeLeft(), livesTimeLeft);
      EXPECT_EQ(lives.InfiniteTimeLeft(), infiniteTimeLeft);
      EXPECT_EQ(lives.IsInfiniteActive(), *infiniteTimeLeft != '\0');
    }
  }
}

TEST_F(Lives, AChestsInfiniteLivesReachTheBackendInTheChestsOneUpload) {
  backend.online = true;
  GrantQuietly({.CoinReward = 25, .InfiniteLivesDuration = 900});
  // Coins and infinite lives must share one request, so a second call would fail here.
  ASSERT_EQ(backend.calls.size(), 1u);
  const Json& sent = backend.calls.back().request.attributes["jsonData"];
  EXPECT_EQ(sent["CoinsCount"], Json(std::to_string(UserData::DEF_COINS + 25)));
  EXPECT_EQ(sent["InfiniteDuration"], Json("900"));
  EXPECT_EQ(sent["InfiniteStartTime"], Json(User().Lives().InfiniteStartTime()));
}

TEST_F(Lives, TheTutorialCostsNone) {
  // A single stage, though empty, is enough for the tutorial to count as running.
  UseBundle({{"MISCELLANEOUS_CONFIG", SETTINGS}, {"FTUE_SCRIPT_CONFIG", R"({"StagesData": [{}]})"}});
  Start().DeductLife();
  EXPECT_EQ(User().Lives().LivesCount(), 5);
}

TEST_F(Lives, AGiftAtFullLivesGoesAboveTheMaximumAndRegenerationWaitsBelowIt) {
  LivesManager& lives = Start();
  lives.AddSingleLife();
  EXPECT_EQ(lives.LivesCount(), 6);
  // Filling up raises a low count but must not take away the life above the maximum.
  lives.CompleteLives();
  EXPECT_EQ(lives.LivesCount(), 6);
  lives.DeductLife();
  // At exactly 5 nothing regenerates, so an hour changes neither the count nor the text. Only the
  // next loss starts an interval.
  Pass(3600);
  EXPECT_EQ(lives.LivesCount(), 5);
  EXPECT_EQ(lives.LivesTimeLeft(), "");
  lives.DeductLife();
  EXPECT_EQ(lives.LivesTimeLeft(), "30m");
}

TEST_F(Lives, GiftsAreFetchedOnlyWhenTheListIsBehind) {
  backend.online = true;
  LivesManager& lives = Start();
  const Json gift = Json::Object({{"ID", "g1"}, {"senderName", "Ada"}});
  int callbacks = 0;
  const auto refresh = [&] { lives.LoadLivesInventory([&] { ++callbacks; }); };
  // The empty list matches a count of 0, so the refresh calls back at once without a request.
  lives.LoadLivesInventory(std::vector<Json>());
  refresh();
  EXPECT_TRUE(backend.calls.empty());

  lives.SetInventoryLivesCount(1);
  refresh();
  // A failed answer still calls back but leaves the list behind the count, so the next refresh
  // asks again.
  backend.calls.at(0).answer({.errors = Json::Object()});
  refresh();
  backend.calls.at(1).answer({.scriptData = Json::Object({{"result", Json::Array({gift})}})});
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(lives.LivesInventoryList().at(0).SenderName, "Ada");

  lives.DeleteInventoryItem("unknown");
  lives.DeleteInventoryItem("g1");
  EXPECT_EQ(lives.InventoryLivesCount(), 0);
  // The third call is the one for g1, so deleting the unknown id sent nothing.
  EXPECT_EQ(backend.calls.at(2).request.attributes["ID"], "g1");
}

}  // namespace
}  // namespace Quindle
