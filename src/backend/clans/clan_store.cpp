#include "backend/clans/clan_store.h"

#include "platform/outside/clan_protocol.h"

namespace Quindle::Backend {
namespace {

// What a player has asked and given is kept apart from the membership, so that changing clans resets no wait.
// A saved level is read within the campaign (connect/campaign.h), as the world ranking reads it, so that no cloud save,
// not even one written before the bounds held, makes a clan's sum overflow or counts beyond the campaign's end; and
// no level gives more than three stars. Views and triggers hold no data, so each start defines them anew.
//
// A clan's member count and score are kept in clan_standings, so that lists of clans read them from an index rather
// than summing every member's save. Each change of a membership or of a member's level or stars counts that one clan
// again. The table also holds what a search orders clans by, so that one index serves each part of its order. It is
// made anew at each start, which also makes it in a database from before it existed. A standing shares its clan's
// rowid, the order in which clans were founded, which breaks ties between equal scores. A clan has room below
// `ClanRules::MAX_MEMBER_COUNT` members.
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
  DROP VIEW IF EXISTS clan_recounts;
  DROP TABLE IF EXISTS clan_standings;
  CREATE TABLE clan_standings (
    clan_id TEXT PRIMARY KEY REFERENCES clans ON DELETE CASCADE,
    member_count INTEGER NOT NULL DEFAULT 0,
    score INTEGER NOT NULL DEFAULT 0,
    has_room INTEGER AS (member_count < 50),
    name TEXT NOT NULL,
    lower_name TEXT NOT NULL,
    country TEXT NOT NULL,
    required_level INTEGER NOT NULL);
  CREATE INDEX clan_standings_by_score ON clan_standings (score DESC);
  CREATE INDEX clan_standings_by_room ON clan_standings (has_room, score DESC, name);
  CREATE INDEX clan_standings_by_room_in_country ON clan_standings (has_room, country, score DESC, name);
  CREATE VIEW clan_roster AS
    SELECT clan_id, user_id, name, last_seen, level, min(stars, 3 * level) AS stars FROM (
      SELECT m.clan_id, m.user_id, a.display_name AS name, a.last_seen,
             min(max(ifnull(CAST(level.value AS INTEGER), 1), 1), highest_level()) AS level,
             max(ifnull(CAST(stars.value AS INTEGER), 0), 0) AS stars
      FROM clan_members m JOIN accounts a ON a.id = m.user_id
      LEFT JOIN player_data level ON level.user_id = m.user_id AND level.key = 'CurrentMatchThreeLevel'
      LEFT JOIN player_data stars ON stars.user_id = m.user_id AND stars.key = 'TotalStars');
  CREATE VIEW clan_totals AS SELECT clan_id, member_count, score FROM clan_standings;
  -- Inserting a clan's id here counts that clan again.
  CREATE VIEW clan_recounts AS SELECT clan_id FROM clan_standings;
  CREATE TRIGGER clan_recount INSTEAD OF INSERT ON clan_recounts BEGIN
    UPDATE clan_standings SET (member_count, score) =
      (SELECT count(*), ifnull(sum(stars), 0) FROM clan_roster WHERE clan_id = NEW.clan_id)
    WHERE clan_id = NEW.clan_id;
  END;
  DROP TRIGGER IF EXISTS clan_founded;
  CREATE TRIGGER clan_founded AFTER INSERT ON clans BEGIN
    INSERT INTO clan_standings (rowid, clan_id, name, lower_name, country, required_level)
      VALUES (NEW.rowid, NEW.id, NEW.name, NEW.lower_name, NEW.country, NEW.required_level);
  END;
  DROP TRIGGER IF EXISTS clan_edited;
  CREATE TRIGGER clan_edited AFTER UPDATE ON clans BEGIN
    UPDATE clan_standings SET (name, lower_name, country, required_level) =
      (NEW.name, NEW.lower_name, NEW.country, NEW.required_level) WHERE clan_id = NEW.id;
  END;
  DROP TRIGGER IF EXISTS clan_member_joined;
  CREATE TRIGGER clan_member_joined AFTER INSERT ON clan_members BEGIN
    INSERT INTO clan_recounts VALUES (NEW.clan_id);
  END;
  DROP TRIGGER IF EXISTS clan_member_left;
  CREATE TRIGGER clan_member_left AFTER DELETE ON clan_members BEGIN
    INSERT INTO clan_recounts VALUES (OLD.clan_id);
  END;
  DROP TRIGGER IF EXISTS clan_member_moved;
  CREATE TRIGGER clan_member_moved AFTER UPDATE ON clan_members BEGIN
    INSERT INTO clan_recounts VALUES (OLD.clan_id), (NEW.clan_id);
  END;
  DROP TRIGGER IF EXISTS clan_member_saved;
  CREATE TRIGGER clan_member_saved AFTER INSERT ON player_data
    WHEN NEW.key IN ('CurrentMatchThreeLevel', 'TotalStars') BEGIN
      INSERT INTO clan_recounts SELECT clan_id FROM clan_members WHERE user_id = NEW.user_id;
  END;
  DROP TRIGGER IF EXISTS clan_member_resaved;
  CREATE TRIGGER clan_member_resaved AFTER UPDATE ON player_data
    WHEN NEW.key IN ('CurrentMatchThreeLevel', 'TotalStars') AND NEW.value IS NOT OLD.value BEGIN
      INSERT INTO clan_recounts SELECT clan_id FROM clan_members WHERE user_id = NEW.user_id;
  END;
  DROP TRIGGER IF EXISTS clan_member_unsaved;
  CREATE TRIGGER clan_member_unsaved AFTER DELETE ON player_data
    WHEN OLD.key IN ('CurrentMatchThreeLevel', 'TotalStars') BEGIN
      INSERT INTO clan_recounts SELECT clan_id FROM clan_members WHERE user_id = OLD.user_id;
  END;
  INSERT INTO clan_standings (rowid, clan_id, member_count, score, name, lower_name, country, required_level)
    SELECT c.rowid, c.id, count(r.user_id), ifnull(sum(r.stars), 0), c.name, c.lower_name, c.country, c.required_level
    FROM clans c LEFT JOIN clan_roster r ON r.clan_id = c.id GROUP BY c.id)";
static_assert(ClanRules::MAX_MEMBER_COUNT == 50);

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
