/*
 * Plays the clan chest from a won level to the paid reward, against a backend that sums the stars
 * of a clan's members. Stars travel from a win through the event manager to the backend, and those
 * won offline wait in the saved data until a report succeeds. The fixture's helpers share one
 * running game, which must be launched before any of them is used. The last two tests hand the
 * manager event records built by hand, to check parsing and what the popup shows.
 */
#include "core/account/server_time.h"
#include "core/save/custom_data_manager.h"
#include "core/texts/language_manager.h"
#include "driver/other_players.h"
#include "driver/temporary_folder.h"
#include "platform/device/device.h"
#include "platform/ui/text.h"
#include "social/clan_chest/clan_chest_event_manager.h"
#include "social/clans/clan_manager.h"
#include "social/leaderboards/leaderboard_db_manager.h"
#include "support/live_events_test.h"
#include "support/server_process.h"

namespace Quindle {
namespace {

// In seconds, 604800: enough to carry the clock past the running event into the next.
constexpr double WEEK = 7 * 24 * 3600;

class ClanChest : public LiveEventsTest {
 protected:
  // In Mia's clan, whose chest holds her stars.
  void Start(int level, int miasStars) {
    Launch({.level = level});
    OtherPlayers others;
    // Far enough in the campaign to have won that many.
    const auto mia = others.Add("Mia", 40);
    const std::string clanId = others.FoundClan(mia, "Owls");
    others.Ask(mia, "UpdateClanChestStars", Json::Object({{"clanId", clanId}, {"stars", miasStars}}));
    Player().JoinClanBonusGiven();
    // The answer is ignored; the clan appearing in the manager is what shows that the join went
    // through.
    ClanManager::Instance().JoinClan(clanId, mia.id, [](bool, const std::string&) {});
    game->Until([] { return ClanManager::Instance().MyClan() != nullptr; });
  }

  // Runs frames until the manager calls back, then returns a copy of its event. A later win
  // doesn't change that copy, so fetch again to see new totals.
  ClanChestEventInfo Fetch() {
    bool answered = false;
    Manager().GetCurrentClanChestEventDetail([&] { answered = true; });
    game->Until([&] { return answered; });
    return *Manager().EventInfo();
  }

  // What the reward of a won level does with its stars: the chest takes no more than the levels passed can give.
  static void Won(int stars) {
    // The level goes up before the stars are reported, since the backend measures the chest's
    // stars against the levels passed.
    Player().SetCurrentMatchThreeLevel(Player().CurrentMatchThreeLevel() + 1);
    Player().AddStars(stars);
    LeaderboardDBManager::PushScore();
    Manager().AddLevelStars(stars);
  }

  static ClanChestEventManager& Manager() { return ClanChestEventManager::Instance(); }
  // Stars won offline that no successful report has cleared yet, read from the saved data.
  static int Kept() { return CustomDataManager::Instance()->GetInt("StarsCollectedOffline"); }
};

TEST_F(ClanChest, AWinFillsItAndItPaysOnce) {
  // Mia's 97 stars leave 3 for the single win to bring, which makes 100/100.
  Start(15, 97);
  Fetch();
  game->Run("enter");
  Win();
  game->Run("home");
  // Counted after the win, so that the level's own coins don't blur the chest's 100.
  const int coins = Player().CoinsCount();
  game->Restart();
  AwaitPopup(eGamePopups::CLAN_CHEST_EVENT_POPUP);
  game->Run("until 100/100\nuntil Mia\ntap Stage/Chest\nuntil RewardTooltip");
  game->Run("tap OpenChest\nhome");
  EXPECT_EQ(Player().CoinsCount(), coins + 100);

  game->Restart();
  game->Until("PlayButton");
  // Once paid, the popup no longer comes up by itself after a restart; opened by hand, it shows
  // the finished state without a chest.
  EXPECT_FALSE(game->WaitFor([] { return IsOnTop(eGamePopups::CLAN_CHEST_EVENT_POPUP); }, 3));
  OpenPopup(eGamePopups::CLAN_CHEST_EVENT_POPUP);
  game->Until("FinishPanel");
  EXPECT_FALSE(game->IsShown("OpenChest"));
}

TEST_F(ClanChest, TwoGamesOnOneServerFillItAndEachIsPaid) {
  // These locals are destroyed before the fixture's game, which is why the test ends by resetting
  // the game itself.
  const ServerProcess server;
  const TemporaryFolder leadersFolder;
  const auto start = [&](const std::string& folder, std::uint64_t seed) {
    game.emplace(HarnessOptions{
        .dataFolder = folder, .backendUrl = server.Url(), .seed = seed, .level = 25, .noTutorial = true});
    game->Run("home");
    Player().JoinClanBonusGiven();
  };
  const auto give = [&](int stars) {
    game->Until([] { return ClanManager::Instance().MyClan() != nullptr; });
    // The event has to be loaded before stars are added, so that they are reported for the event
    // now running.
    Fetch();
    Manager().AddLevelStars(stars);
    LeaderboardDBManager::PushScore();
  };
  const auto open = [&] {
    EXPECT_EQ(Fetch().Members().size(), 2u);
    const int coins = Player().CoinsCount();
    OpenPopup(eGamePopups::CLAN_CHEST_EVENT_POPUP);
    game->Run("until 100/100\ntap OpenChest");
    AwaitPopup(eGamePopups::GOLD_CHEST_BOX_REWARD);
    EXPECT_EQ(Player().CoinsCount(), coins + 100);
    // Fetched anew, so the collected mark comes from the server's answer and not just from the
    // popup.
    EXPECT_TRUE(Fetch().IsRewardCollected());
  };

  start(leadersFolder.Path(), 1);
  ClanManager::Instance().CreateClan("Owls", "clan_badge_1", "", eClanType::Open, 0, [](bool, const std::string&) {});
  give(60);
  const std::string clanId = Fetch().ClanId();

  start("", 2);
  ClanManager::Instance().JoinClan(clanId, "", [](bool, const std::string&) {});
  give(40);
  open();

  // The same folder and seed bring the first player back. The other member has already opened the
  // chest, and this one must still be paid.
  start(leadersFolder.Path(), 1);
  game->Run("tap LeaderboardTab\nuntil WorldPanel/OwnRow");
  EXPECT_EQ(LeaderboardDBManager::Instance()->WorldLbList().size(), 2u);
  open();
  // A game saves as it quits, and would make its folder again.
  game.reset();
}

TEST_F(ClanChest, OfflineStarsArePostedOnceAndNeverToAnotherWeek) {
  Start(16, 10);
  game->Run("network off");
  Won(3);
  Won(2);
  EXPECT_EQ(Kept(), 5);
  game->Run("network on\nwait 3");

  // The event's own record takes them along with a win's stars, and the success clears them.
  Fetch();
  Won(1);
  // Mia's 10, the 5 kept and the 1 just won.
  EXPECT_EQ(Fetch().CurrentStars(), 16);
  EXPECT_EQ(Kept(), 0);

  // A record of another event, here one built offline, carries none; its success clears them all the same.
  game->Run("network off");
  Won(4);
  EXPECT_EQ(Kept(), 4);
  game->Run("network on\nwait 3");
  Manager().SetEventInfo(ClanChestEventInfo::Offline());
  Won(1);
  // Only the new star is added, 16 + 1; the 4 kept ones are dropped with the success.
  EXPECT_EQ(Fetch().CurrentStars(), 17);
  EXPECT_EQ(Kept(), 0);

  game->Run("network off");
  Won(2);
  game->Run("network on\nrestart\nhome");
  // No win is needed this time: starting online posts the 2 kept stars, 17 + 2.
  EXPECT_EQ(Manager().EventInfo()->CurrentStars(), 19);

  game->Run("network off");
  Won(2);
  game->Clock(WEEK);
  game->Run("network on\nrestart\nhome");
  // The 2 kept stars belong to the week that ended, so the new chest starts at 0 and they are
  // discarded.
  EXPECT_EQ(Fetch().CurrentStars(), 0);
  EXPECT_EQ(Kept(), 0);
}

// A report carries the kept stars; before its answer comes, the network drops and another level is won.
TEST_F(ClanChest, StarsKeptWhileAReportIsOnItsWayStayForTheNext) {
  Start(16, 10);
  game->Run("network off");
  Won(3);
  game->Run("network on\nwait 3");
  Fetch();
  Won(1);
  // No frame has passed: the report waits to be sent.
  Device::Instance().SetReachable(false);
  Won(2);
  Device::Instance().SetReachable(true);
  // The waiting report carried the 3 kept stars and the 1 won: 10 + 3 + 1. Its success clears just
  // those 3, and the 2 won meanwhile stay for the next report, which makes 14 + 2 + 1.
  EXPECT_EQ(Fetch().CurrentStars(), 14);
  EXPECT_EQ(Kept(), 2);

  Won(1);
  EXPECT_EQ(Fetch().CurrentStars(), 17);
  EXPECT_EQ(Kept(), 0);
}

TEST_F(ClanChest, APlayerWithoutAClanIsLedToTheClanPage) {
  // Start would put the player in Mia's clan, so the game is launched directly.
  game.emplace(HarnessOptions{.level = 16, .noTutorial = true});
  AwaitPopup(eGamePopups::JOIN_CLAN_OPEN_CHEST_POPUP);
  game->Run("tap FindClan\nuntil NoClanPanel");
}

TEST_F(ClanChest, ARecordRanksOnlyMembersSkipsUnknownRewardsAndRunsOut) {
  // The record's endDT is 12:00:30 UTC on this day, so the timer shows for about half a minute
  // before the event runs out.
  Launch({.now = "2026-03-04T12:00:00", .level = 5});
  ClanChestEventInfo event(*Json::Parse(R"({
    "eventData": {"runningStatus": true, "endDT": 1772625630000, "weekId": "w", "currentStars": 7, "targetStars": 9,
      "rewards": {"reward1_id": "Coin", "reward1_qty": 5, "reward2_id": "Yarn", "reward2_qty": 1},
      "members": [{"id": "a", "displayName": "Ann"}, {"id": "b", "displayName": "Bob"}]},
    "eventLB": [{"userId": "gone", "starsContribution": 4}, {"userId": "b", "starsContribution": 3}]})"));
  ASSERT_EQ(event.Members().size(), 2u);
  // Bob's 3 stars put him first. The row of "gone" matches no member and is skipped, and Ann,
  // without a row, comes last with rank 2.
  EXPECT_EQ(event.Members()[0].TotalStars(), 3);
  EXPECT_EQ(event.Members()[1].Name(), "Ann");
  EXPECT_EQ(event.Members()[1].Rank(), 2);
  // "Yarn" is no known reward, so only the 5 coins remain.
  EXPECT_EQ(event.Reward(), GenericRewardData{.CoinReward = 5});

  Manager().SetEventInfo(event);
  OpenPopup(eGamePopups::CLAN_CHEST_EVENT_POPUP);
  game->Run("until TimerPanel\nuntil FinishPanel");
  EXPECT_FALSE(game->IsShown("OpenChest"));
}

TEST_F(ClanChest, ThePopupOffersTheChestOnlyWhenFullAndNotYetOpened) {
  Launch({.level = 5});
  struct Case {
    double secondsLeft;
    int stars;
    bool opened;
    const char* shown;
    const char* status;
  };
  // The target is 9 stars. A full chest stays on offer after the end until it is opened, while a
  // full and opened one shows as finished even with time left. With 8 stars the timer runs on,
  // opened or not.
  for (int week = 0; const Case& want : {
                         Case{60, 8, false, "TimerPanel", "strCollectStarsToOpenClanChest"},
                         Case{60, 8, true, "TimerPanel", "strAlreadyOpenedClanChest"},
                         Case{-1, 8, false, "FinishPanel", "strClanChestFailed"},
                         Case{-1, 9, false, "OpenChest", "strClanChestTargetAchieved"},
                         Case{60, 12, true, "FinishPanel", "strAlreadyOpenedClanChest"},
                     }) {
    // A negative secondsLeft puts the end in the past, so the event is already over when the popup
    // opens.
    const DateTime end = ServerTime::Instance()->GetServerUTCTime().AddSeconds(want.secondsLeft);
    ClanChestEventInfo event(Json::Object({{"eventData", Json::Object({{"runningStatus", true},
                                                                       {"endDT", end.ToUnixMilliseconds()},
                                                                       {"weekId", std::to_string(++week)},
                                                                       {"currentStars", want.stars},
                                                                       {"targetStars", 9}})}}));
    if (want.opened) event.SetIsRewardCollected(true);
    Manager().SetEventInfo(event);
    OpenPopup(eGamePopups::CLAN_CHEST_EVENT_POPUP);
    AwaitPopup(eGamePopups::CLAN_CHEST_EVENT_POPUP);
    game->Until(want.shown);
    for (const char* panel : {"TimerPanel", "FinishPanel", "OpenChest"})
      EXPECT_EQ(game->IsShown(panel), panel == std::string(want.shown)) << week << " " << panel;
    EXPECT_EQ(Node::FindActive("Status")->Get<Text>()->GetText(), Localized(want.status, 9)) << week;
    game->Back();
    // Waits for the old popup to go, or the next case could read its Status instead of the new
    // one.
    game->Until([] { return !Node::FindActive("Status"); }, "the popup to close");
  }
}

}  // namespace
}  // namespace Quindle
