// A game that plays for days without a network, in a clan and a star tournament, and then comes back.
#include <string>
#include <vector>

#include "core/save/custom_data_manager.h"
#include "driver/other_players.h"
#include "platform/base/log.h"
#include "platform/data/strings.h"
#include "platform/device/device.h"
#include "platform/outside/backend_client.h"
#include "social/clans/clan_manager.h"
#include "social/tournament/star_tournament_manager.h"
#include "support/live_events_test.h"

namespace Quindle {
namespace {

constexpr double DAY = 24 * 60 * 60;
constexpr int STARS_A_WIN = 3;

class OfflineDays : public LiveEventsTest {};

// The first row whose id matches wins. With no match the caller gets an empty Json rather than a
// failure here, so a missing player shows up in the caller's check of a field.
Json RowOf(const Json& rows, const std::string& id, const char* idKey) {
  for (const Json& row : rows.Items())
    if (row[idKey].AsString() == id) return row;
  return {};
}

TEST_F(OfflineDays, AGameBackFromDaysOfflineLosesNothingAndIsRefusedNothing) {
  std::vector<std::string> refusals;
  // The hook adds to the vector by reference, so it is declared after it and is gone before it. It
  // listens from before the launch, so a refusal at any point of the test is collected and judged
  // once, at the end.
  const Log::Hook hook([&refusals](Log::Level, std::string_view message) {
    if (Contains(message, "INVALID")) refusals.emplace_back(message);
  });

  // A Monday, when a round of the tournament and the week of the clan chest begin.
  Launch({.now = "2026-03-02T09:00:00"});
  OtherPlayers others;
  const auto mia = others.Add("Mia");
  const std::string clanId = others.FoundClan(mia, "Owls");
  const Json round = others.Ask(mia, "GetStarTournament")["currentTournamentId"];
  others.Ask(mia, "UpdateStarTournamentScore",
             Json::Object({{"TournamentId", round}, {"StarsToAdd", 1}, {"LastLevel", 20}, {"PlayerName", "Mia"}}));
  Player().JoinClanBonusGiven();
  ClanManager::Instance().JoinClan(clanId, mia.id, [](bool, const std::string&) {});
  // The join's own callback does nothing. The clan appearing in the manager is the sign that the
  // join has gone through, and the levels must not start before it or their stars would miss the
  // clan chest.
  game->Until([] { return ClanManager::Instance().MyClan() != nullptr; });
  game->Run("home\nwait 2");
  // Read before the first win, so that the sums at the end count the online wins as well as the
  // offline ones.
  const int firstLevel = Player().CurrentMatchThreeLevel();
  game->Run("enter");
  // This win still has a network, so its stars must not turn up in the offline counters below.
  Win();

  Device::Instance().SetReachable(false);
  for (int day = 1; day <= 3; ++day) {
    // Three steps of a day lead from Monday to Thursday, which stays within the week that the clan
    // chest counts.
    game->Clock(DAY);
    game->Run("home\nenter");
    Win();
  }
  // Only the three wins without a network are held back: 3 * 3 = 9 stars, not the 12 of all the
  // wins so far.
  EXPECT_EQ(StarTournamentManager::Instance().CachedStars(), 3 * STARS_A_WIN);
  EXPECT_EQ(CustomDataManager::Instance()->GetInt("StarsCollectedOffline"), 3 * STARS_A_WIN);

  Device::Instance().SetReachable(true);
  game->Run("enter\nwait 6");
  Win();
  game->Run("home\nwait 6");
  // Both counters have to return to zero. A rest left in either would mean stars not handed over,
  // or ones that could be sent twice.
  EXPECT_EQ(StarTournamentManager::Instance().CachedStars(), 0);
  EXPECT_EQ(CustomDataManager::Instance()->GetInt("StarsCollectedOffline"), 0);

  // What the other players see of it.
  const std::string self = Service<IBackendClient>().UserId();
  // One win before the network went, three without it and one after it came back, which makes 5 *
  // 3 = 15 stars.
  const int wins = 5;
  EXPECT_EQ(Player().CurrentMatchThreeLevel(), firstLevel + wins);
  // Mia asks for these tables, so the numbers are what the backend holds and not what this game
  // remembers of itself.
  const Json ranked =
      RowOf(others.Ask(mia, "GetLeaderboards", Json::Object({{"country", ""}}))["LB_WORLD"], self, "userId");
  EXPECT_EQ(ranked["currentLevel"].AsInt(), firstLevel + wins);
  EXPECT_EQ(ranked["totalStars"].AsInt(), Player().TotalStars());
  const Json chest = others.Ask(mia, "GetCurrentClanChestEventData");
  EXPECT_EQ(RowOf(chest["eventLB"], self, "userId")["starsContribution"].AsInt(), wins * STARS_A_WIN);
  const Json tournament = others.Ask(mia, "GetStarTournament");
  EXPECT_EQ(RowOf(tournament["currentGroup"]["Players"], self, "PlayerId")["StarCount"].AsInt(), wins * STARS_A_WIN);
  EXPECT_EQ(refusals, std::vector<std::string>());
}

}  // namespace
}  // namespace Quindle
