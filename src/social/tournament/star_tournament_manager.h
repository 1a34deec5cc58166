// Holds the running star tournament, and the last finished one until the player has seen its result. One lasts for the
// launch. Stars won out of the backend's reach wait on the device, and go out with the next win's.
#pragma once

#include <functional>

#include "platform/base/launch.h"
#include "platform/base/ref.h"
#include "social/tournament/star_tournament_data.h"

namespace Quindle {

class StarTournamentManager : public Object {
 public:
  static constexpr char CACHED_STARS[] = "StarTournamentCacheStars";
  static constexpr char LAST_TOURNAMENT_COLLECTED[] = "StarTournamentLastCollected";

  static StarTournamentManager& Instance() { return PerLaunch<StarTournamentManager>(); }
  static bool IsOnline();

  const std::optional<StarTournamentData>& CurrentTournament() const { return m_currentTournament; }
  const std::optional<StarTournamentData>& OldTournamentData() const { return m_oldTournamentData; }
  int CachedStars() const;
  void SetCachedStars(int stars);

  // The callback runs once, whatever the answer; offline, inside the call. It outlives its caller.
  void GetStarTournamentDetails(std::function<void()> callback);
  // Does nothing without a running tournament.
  void UpdateTournamentStars(int level, int starsCollected);

  bool IsCollected(const std::string& tournamentId) const;
  // Makes sure that this result is never offered again, on any device. The group id may be empty.
  void ReportCollected(const std::string& tournamentId, const std::string& groupId);

  void ClearTorunamentData();
  void ClearOldTournamentData() { m_oldTournamentData.reset(); }

 private:
  void TakeAnswer(const Json& answer);

  std::optional<StarTournamentData> m_currentTournament;
  std::optional<StarTournamentData> m_oldTournamentData;
};

}  // namespace Quindle
