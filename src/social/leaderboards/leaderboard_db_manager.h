// Fetches the four rankings with one request and keeps them, in memory only. It lives and dies with the meta scene, so
// the lists are fetched anew after every level and for every player.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/singleton.h"
#include "social/leaderboards/leaderboard_data.h"

namespace Quindle {

class LeaderboardDBManager : public Singleton<LeaderboardDBManager> {
 public:
  using Players = std::vector<LeaderboardUserData>;

  // The rows of each list that the page shows, as many as the backend's lists hold: any more are ignored.
  static constexpr std::size_t ROWS = 100;

  // Reports the player's stars and level. Dropped while signed out.
  static void PushScore();

  // Asks only while the world list is empty.
  void UpdateLeaderboardData();

  // Whether any answer has come, even a refusal.
  bool DataLoaded() const { return m_dataLoaded; }
  const Players& WorldLbList() const { return worldLbList; }
  const Players& CountryLbList() const { return countryLbList; }
  const Players& FBLbList() const { return fbLbList; }
  const std::vector<ClanLeaderboardItemInfo>& ClanLBList() const { return m_clbList; }
  const std::optional<LeaderboardUserData>& SelfWorldRank() const { return selfWorldRank; }
  const std::optional<LeaderboardUserData>& SelfCountryRank() const { return selfCountryRank; }

  void OnCreate() override;

  Event<> ListsReplaced;

 private:
  void TakeAnswer(const Json& answer);

  Players countryLbList;
  Players worldLbList;
  Players fbLbList;
  std::optional<LeaderboardUserData> selfWorldRank;
  std::optional<LeaderboardUserData> selfCountryRank;
  std::vector<ClanLeaderboardItemInfo> m_clbList;
  bool m_dataLoaded = false;
};

}  // namespace Quindle
