/*
 * Reads a player's level from the rankings and the cloud save.
 */
#include "backend/accounts/progress.h"

#include <algorithm>

#include "backend/connect/campaign.h"

namespace Quindle::Backend {

int KnownLevel(Request& request) {
  // SQLite's max of two values is null when either is, so each missing row counts as level 1.
  const std::int64_t level = request.db
                                 .Value(R"(
      SELECT max(ifnull((SELECT level FROM player_scores WHERE user_id = ?1), 1),
                 ifnull((SELECT CAST(value AS INTEGER) FROM player_data
                         WHERE user_id = ?1 AND key = 'CurrentMatchThreeLevel'), 1)))",
                                        {request.userId})
                                 .AsInt64();
  // With a highest level of 500, a stored 900 reads as 500.
  return static_cast<int>(std::clamp<std::int64_t>(level, 1, request.campaign.HighestLevel()));
}

}  // namespace Quindle::Backend
