#include "backend/clans/clan_store.h"

#include "platform/outside/clan_protocol.h"

namespace Quindle::Backend {
namespace {

// What a player has asked and given is kept apart from the membership, so that changing clans resets no wait.
// A saved number is capped, so that no cloud save can make a clan's sum overflow, and no level gives more than three
// stars. Views hold no data, so each start defines them anew.
constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS clans (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    lower_name TEXT NOT NULL,
    badge TEXT NOT NULL,
    description TEXT NOT NULL,
    type TEXT NOT NULL,
    required_level INTEGER NOT NULL,
    owner_id TEXT NOT NULL,
    country TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS clan_members (
    user_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    clan_id TEXT NOT NULL REFERENCES clans ON DELETE CASCADE);
  CREATE INDEX IF NOT EXISTS clan_members_by_clan ON clan_members (clan_id);
  CREATE TABLE IF NOT EXISTS life_exchanges (
    user_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    asked_ticks INTEGER NOT NULL DEFAULT 0,
    help_week INTEGER NOT NULL DEFAULT 0,
    help_count INTEGER NOT NULL DEFAULT 0);
  DROP VIEW IF EXISTS clan_totals;
  DROP VIEW IF EXISTS clan_roster;
  CREATE VIEW clan_roster AS
    SELECT clan_id, user_id, name, last_seen, level, min(stars, 3 * level) AS stars FROM (
      SELECT m.clan_id, m.user_id, a.display_name AS name, a.last_seen,
             min(max(ifnull(CAST(level.value AS INTEGER), 1), 1), 1000000) AS level,
             max(ifnull(CAST(stars.value AS INTEGER), 0), 0) AS stars
      FROM clan_members m JOIN accounts a ON a.id = m.user_id
      LEFT JOIN player_data level ON level.user_id = m.user_id AND level.key = 'CurrentMatchThreeLevel'
      LEFT JOIN player_data stars ON stars.user_id = m.user_id AND stars.key = 'TotalStars');
  CREATE VIEW clan_totals AS
    SELECT clan_id, count(*) AS member_count, sum(stars) AS score FROM clan_roster GROUP BY clan_id)";

}  // namespace

void AddClanTables(Catalogue& catalogue) { catalogue.schemas.push_back(SCHEMA); }

std::string ClanOf(Database& db, const std::string& userId) {
  return db.Value("SELECT clan_id FROM clan_members WHERE user_id = ?", {userId}).AsString();
}

std::string RequireMember(Request& request, std::string_view key) {
  std::string clanId = request.NonEmptyText(key);
  if (ClanOf(request.db, request.userId) != clanId) Refuse(key, "NOT_A_MEMBER");
  return clanId;
}

std::string RequireLeader(Request& request) {
  std::string clanId = RequireMember(request);
  if (request.db.Value("SELECT owner_id FROM clans WHERE id = ?", {clanId}) != request.userId)
    Refuse("clanId", "NOT_THE_LEADER");
  return clanId;
}

Json ClanSummary(Request& request, const std::string& clanId) {
  Json clan = request.db.Row(R"(
      SELECT id AS teamId, name AS teamName, badge AS clanBadge, description AS clanDesc, type AS clanType,
             required_level AS requiredLevel, member_count AS memberCount, score, owner_id AS owner,
             (SELECT ifnull(sum(help_count), 0) FROM life_exchanges JOIN clan_members USING (user_id)
              WHERE clan_id = ?1 AND help_week = ?2) AS weeklyHelp
      FROM clans, clan_totals WHERE id = ?1 AND clan_id = ?1)",
                             {clanId, HelpWeek(request.now)});
  if (clan.IsNull()) Refuse("clanId", "UNKNOWN");
  return clan.Set("owner", Json::Object({{"id", clan["owner"]}}));
}

Json ClanDetail(Request& request, const std::string& clanId) {
  Json clan = ClanSummary(request, clanId);
  Json ranking = Json::Array();
  Json presences = Json::Array();
  for (Json& member : request.db.Rows(R"(
      SELECT user_id AS userId, name AS userName, level AS currentLevel, stars AS totalStars, last_seen AS "when",
             iif(help_week = ?2, help_count, 0) AS weeklyHelp
      FROM clan_roster LEFT JOIN life_exchanges USING (user_id)
      WHERE clan_id = ?1 ORDER BY level DESC, stars DESC, name)",
                                      {clanId, HelpWeek(request.now)})) {
    const std::string id = member["userId"].AsString();
    const DateTime lastSeen = DateTime::FromUnixMilliseconds(member["when"].AsInt64());
    ranking.Push(member.Set("rank", ranking.Size() + 1).Set("when", lastSeen.ToString(ClanRules::ACTIVITY_PATTERN)));
    presences.Push(Json::Object({{"id", id}, {"online", request.pushQueue.IsConnected(id)}}));
  }
  return clan.Set("lbdata", std::move(ranking)).Set("members", std::move(presences));
}

std::int64_t HelpWeek(DateTime utc) {
  // The calendar's first day was a Monday.
  return utc.Ticks() / (7 * TimeSpan::TICKS_PER_DAY);
}

}  // namespace Quindle::Backend
