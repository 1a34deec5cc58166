/*
 * Follows a star tournament from the stars that wins bring, through the ranking against rivals, to
 * the result popup and its prize. A round must be running before a rival can score in it, and the
 * player must have scored before there is a result to come back to. The manager holds the current
 * and the old round, while a saved id marks the result already collected; several tests change
 * that id or the clock to reach states that are rare in play.
 */
#include <gmock/gmock.h>

#include "core/save/custom_data_manager.h"
#include "driver/other_players.h"
#include "platform/device/device.h"
#include "platform/ui/text.h"
#include "social/tournament/star_tournament_manager.h"
#include "support/live_events_test.h"

namespace Quindle {
namespace {

using enum eGamePopups;

constexpr double DAY = 24 * 60 * 60;

// More stars rank higher, and the lower entry number decides a tie: "early" and "late" both have
// 10, and entries 1 and 3 make them second and third. An id outside the group gets rank 0. The
// same data is ranked four times, so ranking must not depend on a fresh group.
TEST(StarTournamentGroup, RanksByStarsThenByEntry) {
  StarTournamentData data{.GroupData = TournamentGroupData{{{.PlayerId = "late", .StarCount = 10, .EntryNumber = 3},
                                                            {.PlayerId = "best", .StarCount = 12, .EntryNumber = 5},
                                                            {.PlayerId = "early", .StarCount = 10, .EntryNumber = 1}}}};
  for (const auto& [id, rank] : {std::pair{"best", 1}, {"early", 2}, {"late", 3}, {"stranger", 0}}) {
    data.RankGroup(id);
    EXPECT_EQ(data.Rank, rank) << id;
  }
}

class StarTournament : public LiveEventsTest {
 protected:
  static StarTournamentManager& Manager() { return StarTournamentManager::Instance(); }
  // Needs a current tournament, whose id goes into the report. The rival's score and clan stay on
  // the backend after the local helper is gone.
  static void AddRival(const std::string& name, int stars) {
    OtherPlayers others;
    const auto rival = others.Add(name);
    others.FoundClan(rival, "Night Owls");
    others.Ask(rival, "UpdateStarTournamentScore",
               Json::Object({{"TournamentId", Manager().CurrentTournament()->TournamentId},
                             {"StarsToAdd", stars},
                             {"LastLevel", 30},
                             {"PlayerName", name}}));
  }
  // Scores a star, and comes back after the round. The new power rush is announced first.
  void ComeBackToTheResult() {
    Manager().UpdateTournamentStars(FIRST_LEVEL, 1);
    game->Run("wait 1");
    game->Clock(2 * DAY);
    game->Restart();
    // The condition also acts: on each check it closes whichever of the two other popups is on
    // top, and it holds only once the tournament's own popup is.
    game->Until([this] {
      if (IsOnTop(POWER_RUSH_EVENT)) game->Back();
      if (IsOnTop(INFINITE_LIVES_REWARD_POPUP) && game->CanTap("TapButton")) game->Tap("TapButton");
      return IsOnTop(STAR_TOURNAMENT_POPUP);
    });
  }
};

TEST_F(StarTournament, StarsWonOfflineArriveWithTheNextWinAndRankAgainstAnotherPlayer) {
  Launch();
  AddRival("<size=300>Bo", 4);
  Device::Instance().SetReachable(false);
  game->Run("tap StarTournamentIcon\nuntil No internet connection\nenter");
  Win();
  // The win's three stars wait in the cache, as they could not be reported.
  EXPECT_EQ(Manager().CachedStars(), 3);

  Device::Instance().SetReachable(true);
  game->Run("enter\nwait 6");
  Win();
  game->Run("home\ntap StarTournamentIcon\nuntil Rank2");
  // The second win delivers both lots, which empties the cache. Three stars alone would stay
  // behind the rival's four; six take the first place.
  EXPECT_EQ(Manager().CachedStars(), 0);
  EXPECT_EQ(Manager().CurrentTournament()->Rank, 1);
  EXPECT_EQ(Manager().CurrentTournament()->GroupData->Players.at(0).StarCount, 6);
  EXPECT_THAT(Node::FindActive("Rank2/Name")->Get<Text>()->PlainText(), testing::StartsWith("<size=300>Bo"));

  game->Run("tap Rank2\ntap View clan");
  AwaitPopup(CLAN_INFO_POPUP);
  // Only the clan's popup is left open, so the tournament's has made way for it.
  EXPECT_EQ(PopupManager::Instance()->OpenPopups().size(), 1u);
}

TEST_F(StarTournament, ThePrizeIsClaimedOnce) {
  Launch({.zone = "+05:30"});
  AddRival("Bo", 4);
  ComeBackToTheResult();
  const StarTournamentData result = Manager().OldTournamentData().value();
  const int coins = Player().CoinsCount();
  // Opens the same result a second time, so that paying for each popup would show in the coins.
  OpenPopup(STAR_TOURNAMENT_POPUP, {false, result});

  // Going back must not dismiss a prize that has not been claimed.
  game->Run("back\nwait 1");
  ASSERT_TRUE(IsOnTop(STAR_TOURNAMENT_POPUP));
  game->Run("tap ClaimPrize\nhome\nrestart\nhome");
  // One star against Bo's four gives second place, which is index 1 of the rewards.
  EXPECT_EQ(Player().CoinsCount(), coins + result.Rewards.at(1).CoinReward);
}

TEST_F(StarTournament, ALostReportIsRepeatedInPlaceOfASecondPrize) {
  Launch();
  ComeBackToTheResult();
  const auto fetchOld = [this] {
    Manager().GetStarTournamentDetails([] {});
    game->Wait(0.5);
    return Manager().OldTournamentData();
  };
  const char* key = StarTournamentManager::LAST_TOURNAMENT_COLLECTED;
  // Marks the prize as collected on the device only, as if the report to the backend had been
  // lost. The next fetch finds the mark, offers no result and repeats the report.
  CustomDataManager::Instance()->SetString(key, fetchOld().value().TournamentId);
  EXPECT_FALSE(fetchOld());
  // With the mark gone, nothing on the device hides the result any more. That it still stays away
  // shows that the backend has heard of the collection.
  CustomDataManager::Instance()->SetString(key, "");
  EXPECT_FALSE(fetchOld());
}

TEST_F(StarTournament, ResultsWithoutAPrizeOrAGroupCanBeLeft) {
  Launch();
  // Without a group there is nothing to rank, and no popup may stay open to block the player.
  OpenPopup(STAR_TOURNAMENT_POPUP, {false, StarTournamentData{.TournamentId = "groupless"}});
  game->Wait(2);
  EXPECT_FALSE(PopupManager::Instance()->IsPopupOpenedOrOpening());

  // There is a reward for the first place only and the player is second, so the popup offers
  // CloseResult in place of ClaimPrize. Leaving it still stores the id as collected.
  OpenPopup(STAR_TOURNAMENT_POPUP, {false, StarTournamentData{.TournamentId = "lost",
                                                              .Rewards = {{50}},
                                                              .GroupData = TournamentGroupData{{{"a"}, {"b"}}},
                                                              .Rank = 2}});
  game->Until("CloseResult");
  EXPECT_FALSE(game->IsShown("ClaimPrize"));
  game->Tap("CloseResult");
  EXPECT_EQ(CustomDataManager::Instance()->GetString(StarTournamentManager::LAST_TOURNAMENT_COLLECTED), "lost");
}

TEST_F(StarTournament, TheIconCountsOnAfterAVisitToAnotherPage) {
  // The clock starts 25 seconds before midnight. The visit to the inbox waits only three of them,
  // so the round is still running on return and ends while the icon is in view.
  Launch({.now = "2026-03-05T23:59:35", .zone = "+09:00"});
  game->Run("tap InboxTab\nwait 2\ntap HomeTab\nwait 1");
  ASSERT_TRUE(Manager().CurrentTournament());
  game->Until("Finished");
  EXPECT_FALSE(Manager().CurrentTournament());
}

}  // namespace
}  // namespace Quindle
