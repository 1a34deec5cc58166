#include "backend/tournament/star_tournament.h"

#include <optional>

#include "backend/accounts/accounts.h"
#include "backend/accounts/names.h"
#include "backend/accounts/progress.h"
#include "backend/catalogue.h"
#include "backend/connect/campaign.h"
#include "backend/request.h"
#include "platform/data/record.h"
#include "platform/time/weekdays.h"

namespace Quindle::Backend {
namespace {

// A group keeps its round's record, so that a change of the schedule leaves prizes that were won as they were. Groups
// are found by their round and how full they are, so that a new entrant does not look through every full group.
constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS tournament_groups (
    id INTEGER PRIMARY KEY,
    tournament_id TEXT NOT NULL,
    ends_at INTEGER NOT NULL,
    record TEXT NOT NULL,
    entries INTEGER NOT NULL DEFAULT 0);
  DROP INDEX IF EXISTS tournament_groups_by_tournament;
  CREATE INDEX IF NOT EXISTS tournament_groups_by_room ON tournament_groups (tournament_id, entries);
  CREATE TABLE IF NOT EXISTS tournament_entries (
    user_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    tournament_id TEXT NOT NULL,
    group_id INTEGER NOT NULL REFERENCES tournament_groups,
    entry_number INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    last_level INTEGER NOT NULL DEFAULT 0,
    stars INTEGER NOT NULL DEFAULT 0,
    collected INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, tournament_id));
  CREATE INDEX IF NOT EXISTS tournament_entries_by_group ON tournament_entries (group_id))";

struct StarTournamentConfig {
  std::string StartDay;
  std::string EndDay;
  int PoolSize = 1;
  Json Rewards;
};
QUINDLE_RECORD(StarTournamentConfig, StartDay, EndDay, PoolSize, Rewards)

struct Round {
  std::string id;
  std::int64_t endsAt;
  int poolSize;
  Json record;
};

std::optional<Round> RunningRound(const Request& request) {
  for (const auto& config : FromJson<std::vector<StarTournamentConfig>>(request.Data("star_tournament"))) {
    const auto first = ParseWeekday(config.StartDay);
    const auto last = ParseWeekday(config.EndDay);
    const auto days = first && last ? WeeklySpanOn(request.now, *first, *last) : std::nullopt;
    if (!days) continue;
    const std::int64_t endsAt = days->end.ToUnixMilliseconds();
    return Round{"stars_" + days->start.ToString("yyyyMMdd"), endsAt, config.PoolSize,
                 Json::Object({{"StartTime", std::to_string(days->start.ToUnixMilliseconds())},
                               {"EndTime", std::to_string(endsAt)},
                               {"PoolSize", config.PoolSize},
                               {"Rewards", config.Rewards}})};
  }
  return std::nullopt;
}

// Null until the player has scored.
Json GroupIdIn(Request& request, const Round& round) {
  return request.db.Value("SELECT group_id FROM tournament_entries WHERE user_id = ? AND tournament_id = ?",
                          {request.userId, round.id});
}

// Clans come from our own tables, whatever a player has said of theirs.
Json Group(Database& db, const Json& groupId) {
  return Json::Object({{"Players", Json::Array(db.Rows(R"(
    SELECT e.user_id AS PlayerId, IIF(e.name = '', a.display_name, e.name) AS PlayerName, e.last_level AS LastLevel,
           e.stars AS StarCount, IFNULL(c.id, '') AS ClanId, IFNULL(c.name, '') AS ClanName, e.entry_number AS EntryNumber
    FROM tournament_entries e JOIN accounts a ON a.id = e.user_id
      LEFT JOIN clan_members m ON m.user_id = e.user_id LEFT JOIN clans c ON c.id = m.clan_id
    WHERE e.group_id = ? ORDER BY e.entry_number)",
                                                       {groupId}))}});
}

void JoinGroup(Request& request, const Round& round) {
  Database& db = request.db;
  Json groupId =
      db.Value("SELECT id FROM tournament_groups WHERE tournament_id = ? AND entries < ? ORDER BY id LIMIT 1",
               {round.id, round.poolSize});
  if (groupId.IsNull()) {
    db.Execute("INSERT INTO tournament_groups (tournament_id, ends_at, record) VALUES (?, ?, ?)",
               {round.id, round.endsAt, round.record});
    groupId = db.Value("SELECT last_insert_rowid()");
  }
  db.Execute("UPDATE tournament_groups SET entries = entries + 1 WHERE id = ?", {groupId});
  db.Execute(R"(INSERT INTO tournament_entries (user_id, tournament_id, group_id, entry_number)
                SELECT ?, tournament_id, id, entries FROM tournament_groups WHERE id = ?)",
             {request.userId, groupId});
}

Json GetStarTournament(Request& request) {
  Json answer = Json::Object();
  if (const auto round = RunningRound(request)) {
    answer.Set("currentTournament", round->record);
    answer.Set("currentTournamentId", round->id);
    if (const Json groupId = GroupIdIn(request, *round); !groupId.IsNull())
      answer.Set("currentGroup", Group(request.db, groupId));
  }
  // Oldest first: the game remembers only the last one that it collected, so that one must stay in front until we hear.
  const Json old = request.db.Row(R"(
    SELECT g.id, g.tournament_id, g.record FROM tournament_entries e JOIN tournament_groups g ON g.id = e.group_id
    WHERE e.user_id = ? AND NOT e.collected AND g.ends_at <= ? ORDER BY g.ends_at)",
                                  {request.userId, request.now.ToUnixMilliseconds()});
  if (!old.IsNull()) {
    answer.Set("oldTournament", Json::Parse(old["record"].AsString()).value());
    answer.Set("oldTournamentId", old["tournament_id"]);
    answer.Set("oldGroup", Group(request.db, old["id"]));
    answer.Set("oldGroupId", std::to_string(old["id"].AsInt64()));
  }
  return answer;
}

// The level of the player's last report, in any round; 0 before the first.
std::int64_t LastReportedLevel(Request& request) {
  return request.db
      .Value("SELECT ifnull(max(last_level), 0) FROM tournament_entries WHERE user_id = ?", {request.userId})
      .AsInt64();
}

// Each report names the level just won. Stars won while the backend could not be reached come with the next report,
// so together they are bounded by the levels won since the last one, whatever the round.
Json UpdateStarTournamentScore(Request& request) {
  const std::int64_t level = request.Integer("LastLevel", 1, request.campaign.LastLevel());
  const std::int64_t stars =
      request.Integer("StarsToAdd", 1, MOST_STARS_PER_LEVEL * (level - LastReportedLevel(request)));
  // A group shows each player's own name, which may be older than the cleaning of names.
  const std::optional<std::string> name = CleanName(request.Text("PlayerName", 4 * MAX_DISPLAY_NAME_LENGTH));
  if (name != CleanName(DisplayNameOf(request.db, request.userId))) Refuse("PlayerName", "INVALID");
  const auto round = RunningRound(request);
  if (!round || request.Text("TournamentId") != round->id) Refuse("TournamentId", "NOT_RUNNING");
  if (GroupIdIn(request, *round).IsNull()) JoinGroup(request, *round);
  request.db.Execute(R"(UPDATE tournament_entries SET stars = stars + ?, last_level = ?, name = ''
                        WHERE user_id = ? AND tournament_id = ?)",
                     {stars, level, request.userId, round->id});
  return {};
}

Json StarTournamentRewardCollected(Request& request) {
  request.db.Execute(R"(UPDATE tournament_entries SET collected = 1 WHERE user_id = ? AND tournament_id = ?
                        AND (SELECT ends_at FROM tournament_groups WHERE id = group_id) <= ?)",
                     {request.userId, request.Text("TournamentId"), request.now.ToUnixMilliseconds()});
  return {};
}

}  // namespace

void AddStarTournament(Catalogue& catalogue) {
  catalogue.schemas.push_back(SCHEMA);
  catalogue.Handle("GetStarTournament", GetStarTournament, Access::Player, Effect::ReadsOnly);
  catalogue.Handle("UpdateStarTournamentScore", UpdateStarTournamentScore);
  catalogue.Handle("StarTournamentRewardCollected", StarTournamentRewardCollected);
}

}  // namespace Quindle::Backend
