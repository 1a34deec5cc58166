#include "backend/leaderboards/leaderboards.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "backend/accounts/progress.h"
#include "backend/catalogue.h"

namespace Quindle::Backend {
namespace {

constexpr int LIST_LENGTH = 100;

// A player's rank is one more than the number of players ahead: those with more stars, then those with as many stars
// and a higher level, then those with the same stars and level who were entered first. The first two are kept counted
// for the world (the board "world", which no country code of two letters can spell) and for each country, so that a
// rank costs a few rows of counts rather than a pass over every player. Each start counts them again from the scores,
// which also fills them in a database from before they were kept. An index ends in the rowid, the order of entry, so
// that a list and the players of one tie are both read in order.
constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS player_scores (
    user_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    country TEXT NOT NULL,
    stars INTEGER NOT NULL,
    level INTEGER NOT NULL);
  DROP INDEX IF EXISTS player_scores_by_rank;
  DROP INDEX IF EXISTS player_scores_by_country;
  CREATE INDEX IF NOT EXISTS player_scores_in_order ON player_scores (stars DESC, level DESC);
  CREATE INDEX IF NOT EXISTS player_scores_in_country_order ON player_scores (country, stars DESC, level DESC);
  CREATE TABLE IF NOT EXISTS star_counts (
    board TEXT NOT NULL,
    stars INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (board, stars)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS level_counts (
    board TEXT NOT NULL,
    stars INTEGER NOT NULL,
    level INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (board, stars, level)) WITHOUT ROWID;
  DROP VIEW IF EXISTS score_count_changes;
  -- Inserting (board, stars, level, change) here adds the change to both counts.
  CREATE VIEW score_count_changes AS SELECT board, stars, level, players AS change FROM level_counts;
  CREATE TRIGGER score_count_change INSTEAD OF INSERT ON score_count_changes BEGIN
    INSERT INTO star_counts VALUES (NEW.board, NEW.stars, NEW.change)
      ON CONFLICT DO UPDATE SET players = players + excluded.players;
    INSERT INTO level_counts VALUES (NEW.board, NEW.stars, NEW.level, NEW.change)
      ON CONFLICT DO UPDATE SET players = players + excluded.players;
    DELETE FROM star_counts WHERE board = NEW.board AND stars = NEW.stars AND players = 0;
    DELETE FROM level_counts WHERE board = NEW.board AND stars = NEW.stars AND level = NEW.level AND players = 0;
  END;
  DROP TRIGGER IF EXISTS score_entered;
  CREATE TRIGGER score_entered AFTER INSERT ON player_scores BEGIN
    INSERT INTO score_count_changes VALUES ('world', NEW.stars, NEW.level, 1), (NEW.country, NEW.stars, NEW.level, 1);
  END;
  DROP TRIGGER IF EXISTS score_removed;
  CREATE TRIGGER score_removed AFTER DELETE ON player_scores BEGIN
    INSERT INTO score_count_changes VALUES ('world', OLD.stars, OLD.level, -1), (OLD.country, OLD.stars, OLD.level, -1);
  END;
  DROP TRIGGER IF EXISTS score_changed;
  CREATE TRIGGER score_changed AFTER UPDATE ON player_scores
    WHEN OLD.country IS NOT NEW.country OR OLD.stars IS NOT NEW.stars OR OLD.level IS NOT NEW.level BEGIN
      INSERT INTO score_count_changes VALUES ('world', OLD.stars, OLD.level, -1), (OLD.country, OLD.stars, OLD.level, -1),
                                             ('world', NEW.stars, NEW.level, 1), (NEW.country, NEW.stars, NEW.level, 1);
  END;
  DROP TABLE IF EXISTS leaderboard_lists;
  DELETE FROM star_counts;
  DELETE FROM level_counts;
  INSERT INTO level_counts SELECT 'world', stars, level, count(*) FROM player_scores GROUP BY stars, level;
  INSERT INTO level_counts SELECT country, stars, level, count(*) FROM player_scores GROUP BY country, stars, level;
  INSERT INTO star_counts SELECT board, stars, sum(players) FROM level_counts GROUP BY board, stars)";

// Empty when the game does not know it; such players are ranked as one country.
std::string Country(const Request& request) { return request.Text("country", 2); }

// The columns of a row, in the order of the answer. The rank is filled in afterwards.
#define QUINDLE_RANKED_PLAYER                                                                                      \
  "SELECT 0 AS rank, a.id AS userId, a.display_name AS userName, s.stars AS totalStars, s.level AS currentLevel, " \
  "a.facebook_id AS externalIds, c.id AS clanId, c.name AS clanName, c.badge AS clanBadge, s.rowid AS entry "      \
  "FROM player_scores s JOIN accounts a ON a.id = s.user_id "                                                      \
  "LEFT JOIN clan_members m ON m.user_id = s.user_id LEFT JOIN clans c ON c.id = m.clan_id "

// Friends are the other players of the same provider, and only they learn each other's id with it.
Json Row(Json row, std::int64_t rank, bool friends) {
  row.Set("rank", rank).Erase("entry");
  if (friends) row.Set("externalIds", Json::Object({{"FB", row["externalIds"]}}));
  for (const char* key : {"externalIds", "clanId", "clanName", "clanBadge"}) {
    if (row[key].IsNull() || (!friends && std::string_view(key) == "externalIds")) row.Erase(key);
  }
  return row;
}

Json List(std::vector<Json> rows, bool friends = false) {
  Json list = Json::Array();
  for (Json& row : rows) list.Push(Row(std::move(row), static_cast<std::int64_t>(list.Size()) + 1, friends));
  return list;
}

// The first rows of a list are the same for everyone who looks within a moment, so they are made once for all of them
// (storage/shared_reads.h). A copy that does not show the asker as their own row was just counted (a score of theirs
// newer than the copy, or a place in the list that it lacks) is made anew for them, and shared from then on: a
// player's own new score shows in the lists as it does in their own rows.
// `rank` is asked only when the copy lacks the asker.
Json SharedList(Request& request, const std::string& board, const Json& self, const auto& rank, const auto& make) {
  const std::function<Json()> making = make;
  SharedReads::Copy copy = request.sharedReads.Get(board, request.now, making);
  const auto shown =
      std::ranges::find_if(copy->Items(), [&](const Json& row) { return row["userId"] == self["userId"]; });
  const bool agrees = shown == copy->Items().end() ? rank() > LIST_LENGTH
                                                   : (*shown)["totalStars"] == self["totalStars"] &&
                                                         (*shown)["currentLevel"] == self["currentLevel"];
  if (!self.IsNull() && !agrees) copy = request.sharedReads.Renew(board, request.now, making);
  return *copy;
}

Json Self(Request& request) { return request.db.Row(QUINDLE_RANKED_PLAYER "WHERE s.user_id = ?", {request.userId}); }

Json WorldTop(Request& request, const Json& self, std::int64_t rank) {
  return SharedList(
      request, "world", self, [rank] { return rank; },
      [&] {
        return List(request.db.Rows(QUINDLE_RANKED_PLAYER "ORDER BY s.stars DESC, s.level DESC, s.rowid LIMIT ?",
                                    {LIST_LENGTH}));
      });
}

std::int64_t WorldRank(Request& request, const Json& row) {
  return request.db
      .Value(R"(SELECT 1
          + (SELECT ifnull(sum(players), 0) FROM star_counts WHERE board = 'world' AND stars > ?1)
          + (SELECT ifnull(sum(players), 0) FROM level_counts WHERE board = 'world' AND stars = ?1 AND level > ?2)
          + (SELECT count(*) FROM player_scores WHERE stars = ?1 AND level = ?2 AND rowid < ?3))",
             {row["totalStars"], row["currentLevel"], row["entry"]})
      .AsInt64();
}

Json CountryTop(Request& request, const std::string& country, const Json& self, std::int64_t rank) {
  return SharedList(
      request, "country " + country, self, [rank] { return rank; },
      [&] {
        return List(request.db.Rows(QUINDLE_RANKED_PLAYER
                                    "WHERE s.country = ? ORDER BY s.stars DESC, s.level DESC, s.rowid LIMIT ?",
                                    {country, LIST_LENGTH}));
      });
}

std::int64_t CountryRank(Request& request, const Json& row, const std::string& country) {
  return request.db
      .Value(R"(SELECT 1
          + (SELECT ifnull(sum(players), 0) FROM star_counts WHERE board = ?4 AND stars > ?1)
          + (SELECT ifnull(sum(players), 0) FROM level_counts WHERE board = ?4 AND stars = ?1 AND level > ?2)
          + (SELECT count(*) FROM player_scores WHERE country = ?4 AND stars = ?1 AND level = ?2 AND rowid < ?3))",
             {row["totalStars"], row["currentLevel"], row["entry"], country})
      .AsInt64();
}

// Only among the players who have signed in with Facebook, so it costs as many rows as they are. The requester comes
// last when not among the first.
Json Friends(Request& request, const Json& self) {
  std::optional<std::int64_t> rank;
  const auto rankAmongFriends = [&] {
    if (!rank) {
      rank = request.db
                 .Value(R"(SELECT 1 + count(*) FROM accounts a JOIN player_scores s ON s.user_id = a.id
        WHERE a.facebook_id NOT NULL AND ((s.stars, s.level) > (?1, ?2) OR (s.stars = ?1 AND s.level = ?2 AND s.rowid < ?3)))",
                        {self["totalStars"], self["currentLevel"], self["entry"]})
                 .AsInt64();
    }
    return *rank;
  };
  Json list = SharedList(request, "friends", self, rankAmongFriends, [&] {
    return List(request.db.Rows(QUINDLE_RANKED_PLAYER
                                "WHERE a.facebook_id NOT NULL ORDER BY s.stars DESC, s.level DESC, s.rowid LIMIT ?",
                                {LIST_LENGTH}),
                true);
  });
  if (std::ranges::none_of(list.Items(), [&](const Json& row) { return row["userId"] == self["userId"]; })) {
    list.Push(Row(self, rankAmongFriends(), true));
  }
  return list;
}

#undef QUINDLE_RANKED_PLAYER

Json ClanTop(Request& request) {
  return *request.sharedReads.Get("clans", request.now, [&] {
    Json ranking = Json::Array();
    for (Json& clan : request.db.Rows(R"(
        SELECT 0 AS rank, c.id AS teamId, c.name AS teamName, c.badge AS "LAST-clanBadge", s.score AS "LAST-score"
        FROM clan_standings s JOIN clans c ON c.id = s.clan_id ORDER BY s.score DESC, s.rowid LIMIT ?)",
                                      {LIST_LENGTH})) {
      ranking.Push(clan.Set("rank", ranking.Size() + 1));
    }
    return ranking;
  });
}

// Whoever looks has a row of their own: until they report a score, that of their cloud save, within the campaign. A
// player who is entered already, in the same country, costs no write, so that the leaderboards are read beside other
// readers.
void Enrol(Request& request, const std::string& country) {
  if (request.db.Value("SELECT country FROM player_scores WHERE user_id = ?", {request.userId}) == Json(country))
    return;
  const int highestLevel = request.campaign.HighestLevel();
  request.db.Execute(R"(
      INSERT INTO player_scores SELECT ?1, ?2, min(stars, ?3 * level), level FROM (SELECT
        ifnull((SELECT max(CAST(value AS INTEGER), 0) FROM player_data
                WHERE user_id = ?1 AND key = 'TotalStars'), 0) AS stars,
        ifnull((SELECT min(max(CAST(value AS INTEGER), 1), ?4) FROM player_data
                WHERE user_id = ?1 AND key = 'CurrentMatchThreeLevel'), 1) AS level) WHERE true
      ON CONFLICT DO UPDATE SET country = ?2 WHERE country IS NOT ?2)",
                     {request.userId, country, MOST_STARS_PER_LEVEL, highestLevel});
}

// The player's own rows are always counted afresh.
Json GetLeaderboards(Request& request) {
  const std::string country = Country(request);
  Enrol(request, country);

  const Json self = Self(request);
  const std::int64_t worldRank = WorldRank(request, self);
  const std::int64_t countryRank = CountryRank(request, self, country);
  Json answer = Json::Object();
  answer.Set("LB_WORLD", WorldTop(request, self, worldRank));
  answer.Set("LB_WORLD_SELF", Json::Array({Row(self, worldRank, false)}));
  answer.Set("LB_COUNTRY", CountryTop(request, country, self, countryRank));
  answer.Set("LB_COUNTRY_SELF", Json::Array({Row(self, countryRank, false)}));
  answer.Set("LB_CLAN", ClanTop(request));
  if (!self["externalIds"].IsNull()) answer.Set("LB_SOCIAL", Friends(request, self));
  return answer;
}

Json UpdatePlayerScore(Request& request) {
  const std::int64_t level = request.Integer("currentLevel", 1, request.campaign.HighestLevel());
  const std::int64_t stars = request.Integer("totalStars", 0, MOST_STARS_PER_LEVEL * level);
  request.db.Execute(R"(INSERT INTO player_scores VALUES (?1, ?2, ?3, ?4)
                        ON CONFLICT DO UPDATE SET country = ?2, stars = ?3, level = ?4)",
                     {request.userId, Country(request), stars, level});
  return {};
}

}  // namespace

void AddLeaderboards(Catalogue& catalogue) {
  catalogue.schemas.push_back(SCHEMA);
  // Read beside other readers: only a player's first look, or one from another country, writes.
  catalogue.Handle("GetLeaderboards", GetLeaderboards, Access::Player, Effect::ReadsOnly);
  catalogue.Handle("UpdatePlayerScore", UpdatePlayerScore);
}

}  // namespace Quindle::Backend
