// Gallery entries for the tabs of the leaderboard page, with other players in them.
#include "driver/other_players.h"
#include "driver/topics.h"
#include "social/leaderboards/leaderboard_db_manager.h"

namespace Quindle {
namespace {

// Fills the leaderboard with invented players and opens its tabs by script. Each entry goes home
// first, adds the rivals if it wants them, and then runs its steps, so the rivals exist before a
// tab is opened.
void AddRivals() {
  LeaderboardDBManager::PushScore();
  OtherPlayers others;
  const std::vector<std::string> clans{"Happy Paws", "The Night Owls Society", "Pond Pals", "Hedgehog Heroes"};
  for (int place = 0; const char* name : {"Mia", "Marguerite Wolkenstein", "Kenji", "Lucía", "Olu", "Jonas", "Ana"}) {
    // Levels fall from 98 to 8 over the seven names. Stars are rounded down: level 83 gives 207.
    const int level = 98 - 15 * place;
    const int stars = level * 5 / 2;
    const auto rival = others.Add(name, level, stars);
    others.ReportScore(rival, level, stars);
    // The first four rivals found a clan each; the other three have none.
    if (place < std::ssize(clans)) others.FoundClan(rival, clans[place], "Open", 0, 1 + 4 * place);
    ++place;
  }
}

void ListTabs(std::vector<GalleryEntry>& entries) {
  const auto add = [&](const char* name, bool withRivals, std::string steps) {
    const auto show = [=](Harness& game) {
      game.Run("home");
      if (withRivals) AddRivals();
      game.Run(steps);
    };
    entries.push_back({name, show, [](HarnessOptions& options) { options.level = 14; }});
  };
  add("RANKING_OFFLINE", false, "network off\ntap LeaderboardTab");
  add("RANKING_WORLD", true, "tap LeaderboardTab");
  add("RANKING_FRIENDS", false, "tap LeaderboardTab\ntap FriendsTab");
  // The last tap must match a name in the clans list of AddRivals.
  add("RANKING_CLANS", true, "tap LeaderboardTab\ntap ClansTab\ntap Pond Pals");
  add("RANKING_NO_CLANS", false, "tap LeaderboardTab\ntap ClansTab");
}

}  // namespace

void AddRankingsTopic(Topics& topics) { topics.gallerySources.push_back(ListTabs); }

}  // namespace Quindle
