/*
 * Plays through the world, country, friends and clan boards in the launched game, with rivals
 * whose scores go straight to the backend. Each test launches the game before it adds players or
 * swaps the backend's answers, then opens the tab and reads both the screen and the lists held by
 * LeaderboardDBManager. The tests cover ranks that change after a win, answers with far too many
 * rows, and friends found through a Facebook sign-in.
 */
#include "driver/faults/generous_backend.h"
#include "driver/other_players.h"
#include "services/local_services.h"
#include "social/leaderboards/leaderboard_db_manager.h"
#include "support/live_events_test.h"

namespace Quindle {
namespace {

using Leaderboards = LiveEventsTest;

TEST_F(Leaderboards, ShowPlayersLiterallyLeadToTheirClansAndFollowAWin) {
  Launch({.level = 5});
  OtherPlayers others;
  const auto mia = others.Add("<i>Mia", 16, 13);
  // Mia's 6 and 13 are just above the player's level 5 and 12 stars, while Olu's 2 and 1 are
  // below. The player is therefore second, and a single win is enough to pass Mia.
  others.ReportScore(mia, 6, 13, "ES");
  others.ReportScore(others.Add("<i>Olu"), 2, 1, "ES");
  others.FoundClan(mia, "<i>Owls");
  LeaderboardDBManager::PushScore();
  EXPECT_EQ(Player().TotalStars(), 12);

  game->Run("network off\ntap LeaderboardTab\nuntil NoInternetPanel\nhome\nnetwork on\nwait 3");
  game->Run("tap LeaderboardTab\nuntil WorldPanel/OwnRow\ntap <i>Olu\nwait 0.5");
  // Olu founded no clan, so his row leads nowhere; Mia's clan is reached through its own row
  // below.
  EXPECT_FALSE(game->IsShown("View clan"));
  EXPECT_EQ(LeaderboardDBManager::Instance()->SelfWorldRank()->Rank, 2);
  game->Run("tap CountryTab\nuntil CountryPanel/OwnRow\ntap ClansTab\ntap <i>Owls\ntap View clan");
  AwaitPopup(eGamePopups::CLAN_INFO_POPUP);

  game->Run("home\nenter");
  Win();
  game->Run("home\ntap LeaderboardTab\nuntil WorldPanel/OwnRow");
  EXPECT_EQ(LeaderboardDBManager::Instance()->SelfWorldRank()->Rank, 1);
}

TEST_F(Leaderboards, KeepAsManyRowsAsTheyShowAndNoPlaceBelowTheFirst) {
  std::shared_ptr<GenerousBackend> backend;
  Launch({.level = 5, .beforeBoot = [&backend] {
            // The backend is made once and kept if this runs again for a later boot. It sends
            // 4,000 rows with ranks counted from -2, so the fourth row is the first with a real
            // place.
            if (!backend) backend = std::make_shared<GenerousBackend>(Generosity{.rows = 4 * 1000, .firstRank = -2});
            ProvideLocalServices(std::make_unique<EmbeddedTransport>(backend, /*lockstep=*/true));
          }});
  game->Run("tap LeaderboardTab\nuntil WorldPanel/OwnRow\nuntil Player 2");
  const LeaderboardDBManager& boards = *LeaderboardDBManager::Instance();
  for (const std::size_t held : {boards.WorldLbList().size(), boards.CountryLbList().size(), boards.FBLbList().size(),
                                 boards.ClanLBList().size()}) {
    EXPECT_EQ(held, LeaderboardDBManager::ROWS);
  }
  // The ranks -2, -1 and 0 of the first rows and of the player's own.
  for (const char* rank : {"-2", "-1", "0"}) EXPECT_FALSE(game->IsShown(rank)) << rank;
  // A dash stands where the rank is below 1.
  EXPECT_TRUE(game->IsShown("–"));
  EXPECT_TRUE(game->IsShown("1"));
  game->Run("tap ClansTab\nuntil Clan 3");
  EXPECT_FALSE(game->IsShown("-2"));
}

TEST_F(Leaderboards, ConnectingFromTheFriendsTabListsFriends) {
  Launch({.level = 5});
  OtherPlayers others;
  const auto mia = others.Add("Mia");
  // Mia needs a Facebook identity tied to her account before she can be listed as a friend. The
  // stranger scores higher but has none, and must stay out.
  const Json identity =
      others.Ask(mia, "ProviderLogin", Json::Object({{"provider", "facebook"}, {"name", "Mia"}, {"passphrase", "x"}}));
  others.Ask(mia, "FacebookConnect", Json::Object({{"accessToken", identity["providerToken"]}}));
  others.ReportScore(mia, 30, 70);
  others.ReportScore(others.Add("Stranger"), 40, 90);

  game->Run("tap LeaderboardTab\ntap FriendsTab\ntap ConnectFb\nuntil nameField\nwait 0.5");
  game->Type("Ann\nwoof\n");
  // Signing in restarts the game, so the splash is awaited before going on.
  game->Until([this] { return game->State()["scene"] == Json("splash"); });
  game->Run("home\ntap LeaderboardTab\ntap FriendsTab\nuntil Mia\nexpect level 5");
  game->Until(Player().PlayerName());
  EXPECT_FALSE(game->IsShown("Stranger"));
}

}  // namespace
}  // namespace Quindle
