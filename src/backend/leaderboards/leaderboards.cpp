#include "backend/leaderboards/leaderboards.h"

#include "backend/accounts/progress.h"
#include "backend/catalogue.h"

namespace Quindle::Backend {
namespace {

constexpr int LIST_LENGTH = 100;

constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS player_scores (
    user_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    country TEXT NOT NULL,
    stars INTEGER NOT NULL,
    level INTEGER NOT NULL))";

// Empty when the game does not know it; such players are ranked as one country.
std::string Country(const Request& request) { return request.Text("country", 2); }

struct Ranking {
  Json top = Json::Array();
  // The requester's row, however far down.
  Json self = Json::Array();
};

// A null country is the world. Friends are the other players of the same provider, and only they learn each other's
// id with it.
Ranking RankPlayers(Request& request, const Json& country, bool friendsOnly = false) {
  Ranking ranking;
  for (Json& row : request.db.Rows(R"(
      SELECT rank, userId, userName, totalStars, currentLevel, externalIds,
             c.id AS clanId, c.name AS clanName, c.badge AS clanBadge
      FROM (SELECT row_number() OVER (ORDER BY s.stars DESC, s.level DESC, s.rowid) AS rank, a.id AS userId,
                   a.display_name AS userName, s.stars AS totalStars, s.level AS currentLevel,
                   iif(?2, a.facebook_id, NULL) AS externalIds
            FROM player_scores s JOIN accounts a ON a.id = s.user_id
            WHERE (?1 IS NULL OR s.country = ?1) AND (NOT ?2 OR a.facebook_id NOT NULL))
      LEFT JOIN clan_members m ON m.user_id = userId LEFT JOIN clans c ON c.id = m.clan_id
      WHERE rank <= ?3 OR userId = ?4 ORDER BY rank)",
                                   {country, friendsOnly ? 1 : 0, LIST_LENGTH, request.userId})) {
    if (friendsOnly) row.Set("externalIds", Json::Object({{"FB", row["externalIds"]}}));
    for (const char* key : {"externalIds", "clanId", "clanName", "clanBadge"}) {
      if (row[key].IsNull()) row.Erase(key);
    }
    if (row["userId"] == request.userId) ranking.self.Push(row);
    if (friendsOnly || row["rank"].AsInt() <= LIST_LENGTH) ranking.top.Push(std::move(row));
  }
  return ranking;
}

Json RankClans(Database& db) {
  return Json::Array(db.Rows(R"(
      SELECT row_number() OVER (ORDER BY score DESC, clans.rowid) AS rank, id AS teamId, name AS teamName,
             badge AS "LAST-clanBadge", score AS "LAST-score"
      FROM clans JOIN clan_totals ON clan_id = id ORDER BY rank LIMIT ?)",
                             {LIST_LENGTH}));
}

// Whoever looks has a row of their own: until they report a score, that of their cloud save, within the campaign.
void Enrol(Request& request, const std::string& country) {
  const int highestLevel = HighestLevel(request.options);
  request.db.Execute(R"(
      INSERT INTO player_scores SELECT ?1, ?2, min(stars, ?3 * level), level FROM (SELECT
        ifnull((SELECT max(CAST(value AS INTEGER), 0) FROM player_data
                WHERE user_id = ?1 AND key = 'TotalStars'), 0) AS stars,
        ifnull((SELECT min(max(CAST(value AS INTEGER), 1), ?4) FROM player_data
                WHERE user_id = ?1 AND key = 'CurrentMatchThreeLevel'), 1) AS level) WHERE true
      ON CONFLICT DO UPDATE SET country = ?2)",
                     {request.userId, country, MOST_STARS_PER_LEVEL, highestLevel});
}

Json GetLeaderboards(Request& request) {
  const std::string country = Country(request);
  Enrol(request, country);

  const Ranking world = RankPlayers(request, Json());
  const Ranking compatriots = RankPlayers(request, country);
  Json answer = Json::Object({{"LB_WORLD", world.top},
                              {"LB_WORLD_SELF", world.self},
                              {"LB_COUNTRY", compatriots.top},
                              {"LB_COUNTRY_SELF", compatriots.self},
                              {"LB_CLAN", RankClans(request.db)}});
  if (const Ranking friends = RankPlayers(request, Json(), true); friends.self.Size() > 0)
    answer.Set("LB_SOCIAL", friends.top);
  return answer;
}

Json UpdatePlayerScore(Request& request) {
  const std::int64_t level = request.Integer("currentLevel", 1, HighestLevel(request.options));
  const std::int64_t stars = request.Integer("totalStars", 0, MOST_STARS_PER_LEVEL * level);
  request.db.Execute(R"(INSERT INTO player_scores VALUES (?1, ?2, ?3, ?4)
                        ON CONFLICT DO UPDATE SET country = ?2, stars = ?3, level = ?4)",
                     {request.userId, Country(request), stars, level});
  return {};
}

}  // namespace

void AddLeaderboards(Catalogue& catalogue) {
  catalogue.schemas.push_back(SCHEMA);
  catalogue.Handle("GetLeaderboards", GetLeaderboards);
  catalogue.Handle("UpdatePlayerScore", UpdatePlayerScore);
}

}  // namespace Quindle::Backend
