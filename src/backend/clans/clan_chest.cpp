#include "backend/clans/clan_chest.h"

#include <algorithm>
#include <optional>

#include "backend/accounts/progress.h"
#include "backend/clans/clan_store.h"
#include "platform/time/weekdays.h"

namespace Quindle::Backend {
namespace {

// Stars stay in the chest when their giver leaves the clan, or the game. A giver's row holds the highest level that a
// contribution has seen and the stars that the levels before it could still give, in any clan and week.
constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS clan_chest_stars (
    clan_id TEXT NOT NULL REFERENCES clans ON DELETE CASCADE,
    week_id TEXT NOT NULL,
    user_id TEXT REFERENCES accounts ON DELETE SET NULL,
    stars INTEGER NOT NULL,
    UNIQUE (clan_id, week_id, user_id));
  CREATE TABLE IF NOT EXISTS clan_chest_openings (
    user_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    week_id TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS clan_chest_givers (
    user_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    level INTEGER NOT NULL,
    unspent INTEGER NOT NULL))";

std::optional<DaySpan> RunningDays(const Json& config, DateTime now) {
  const auto first = ParseWeekday(config["StartDay"].AsString());
  const auto last = ParseWeekday(config["EndDay"].AsString());
  return first && last ? WeeklySpanOn(now, *first, *last) : std::nullopt;
}

// Later weeks sort after earlier ones.
std::string WeekId(const DaySpan& days) { return days.start.ToString("yyyyMMdd"); }

std::int64_t StarsIn(Database& db, const std::string& clanId, const std::string& weekId) {
  return db.Value("SELECT sum(stars) FROM clan_chest_stars WHERE clan_id = ? AND week_id = ?", {clanId, weekId})
      .AsInt64();
}

Json GetCurrentClanChestEventData(Request& request) {
  const Json config = request.Data("clan_chest");
  const auto days = RunningDays(config, request.now);
  if (!days) return {};

  Database& db = request.db;
  const std::string weekId = WeekId(*days);
  const std::string clanId = ClanOf(db, request.userId);
  const Json event = Json::Object(
      {{"runningStatus", true},
       {"endDT", days->end.ToUnixMilliseconds()},
       {"weekId", weekId},
       {"eventId", "clan_chest_" + weekId},
       {"clanId", clanId},
       {"clanName", db.Value("SELECT name FROM clans WHERE id = ?", {clanId}).AsString()},
       {"currentStars", StarsIn(db, clanId, weekId)},
       {"targetStars", config["TargetStars"]},
       {"rewards", config["Rewards"]},
       {"members",
        Json::Array(db.Rows(
            "SELECT user_id AS id, name AS displayName FROM clan_roster WHERE clan_id = ? ORDER BY name", {clanId}))},
       {"clanChestRewardCollectedWeekId",
        db.Value("SELECT week_id FROM clan_chest_openings WHERE user_id = ?", {request.userId}).AsString()}});
  const Json givers = Json::Array(db.Rows(R"(
      SELECT user_id AS userId, name AS userName, level AS currentLevel, given.stars AS starsContribution
      FROM clan_chest_stars given JOIN clan_roster USING (clan_id, user_id)
      WHERE clan_id = ? AND week_id = ? ORDER BY given.stars DESC, given.rowid)",
                                          {clanId, weekId}));
  return Json::Object({{"eventData", event}, {"eventLB", givers}});
}

// A report brings the stars of the level just won and those that waited while the game was offline or without a
// clan, which may come after a later report: all of them together are no more than the levels passed can give. The
// rankings' score, which the game sends first, and the cloud save say how far the player has come.
Json UpdateClanChestStars(Request& request) {
  Database& db = request.db;
  const std::string clanId = RequireMember(request);
  const Json giver = db.Row("SELECT level, unspent FROM clan_chest_givers WHERE user_id = ?", {request.userId});
  const std::int64_t levelBefore = giver["level"].AsInt64(1);
  const std::int64_t level = std::max<std::int64_t>(KnownLevel(request), levelBefore);
  const std::int64_t unspent = giver["unspent"].AsInt64() + MOST_STARS_PER_LEVEL * (level - levelBefore);
  const std::int64_t stars = request.Integer("stars", 1, unspent);
  const auto days = RunningDays(request.Data("clan_chest"), request.now);
  if (!days) Refuse("stars", "NOT_RUNNING");
  db.Execute(R"(INSERT INTO clan_chest_stars VALUES (?, ?, ?, ?)
                ON CONFLICT DO UPDATE SET stars = stars + excluded.stars)",
             {clanId, WeekId(*days), request.userId, stars});
  db.Execute("INSERT INTO clan_chest_givers VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET level = ?2, unspent = ?3",
             {request.userId, level, unspent - stars});
  return {};
}

// It may come long after its week: the game keeps it until it is delivered.
Json ClanChestRewardCollected(Request& request) {
  const std::string weekId = request.NonEmptyText("weekId");
  const std::string clanId = ClanOf(request.db, request.userId);
  if (clanId.empty()) Refuse("weekId", "NOT_A_MEMBER");
  if (StarsIn(request.db, clanId, weekId) < request.Data("clan_chest")["TargetStars"].AsInt64(1))
    Refuse("weekId", "NOT_FULL");
  request.db.Execute(R"(INSERT INTO clan_chest_openings VALUES (?, ?)
                        ON CONFLICT DO UPDATE SET week_id = max(week_id, excluded.week_id))",
                     {request.userId, weekId});
  return {};
}

}  // namespace

void AddClanChest(Catalogue& catalogue) {
  catalogue.schemas.push_back(SCHEMA);
  catalogue.Handle("GetCurrentClanChestEventData", GetCurrentClanChestEventData, Access::Player, Effect::ReadsOnly);
  catalogue.Handle("UpdateClanChestStars", UpdateClanChestStars);
  catalogue.Handle("ClanChestRewardCollected", ClanChestRewardCollected);
}

}  // namespace Quindle::Backend
