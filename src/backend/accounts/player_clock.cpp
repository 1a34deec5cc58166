/*
 * Tells the server's time, and keeps for each account an offset in minutes that testers set and
 * read back. GetServerTime reports the time unshifted; code that wants a player's shifted time
 * adds PlayerClockOffset itself.
 */
#include "backend/accounts/player_clock.h"

namespace Quindle::Backend {
namespace {

// Years are counted as 366 days, which gives 5,270,400 minutes either way.
constexpr std::int64_t TEN_YEARS_IN_MINUTES = 10 * 366 * 24 * 60;

constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS clock_offsets (
    user_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    minutes INTEGER NOT NULL))";

Json GetServerTime(Request& request) { return Json::Object({{"time", request.now.ToUnixMilliseconds()}}); }

Json GetCustomServerTimeData(Request& request) {
  // The cast drops the part of an hour: 90 minutes reads as 1, and -90 as -1.
  return Json::Object({{"hoursToAdd", static_cast<int>(PlayerClockOffset(request.db, request.userId).TotalHours())}});
}

Json CustomUserServerTime(Request& request) {
  // Sets the offset rather than adding to it: sending 60 twice leaves 60, and sending 0 undoes the
  // shift.
  request.db.Execute("REPLACE INTO clock_offsets VALUES (?, ?)",
                     {request.userId, request.Integer("MinsToAdd", -TEN_YEARS_IN_MINUTES, TEN_YEARS_IN_MINUTES)});
  return {};
}

}  // namespace

void AddPlayerClock(Catalogue& catalogue) {
  catalogue.schemas.push_back(SCHEMA);
  catalogue.Handle("GetServerTime", GetServerTime, Access::Player, Effect::ReadsOnly);
  catalogue.Handle("GetCustomServerTimeData", GetCustomServerTimeData, Access::Tester, Effect::ReadsOnly);
  catalogue.Handle("CustomUserServerTime", CustomUserServerTime, Access::Tester);
}

TimeSpan PlayerClockOffset(Database& db, const std::string& userId) {
  return TimeSpan::FromMinutes(db.Value("SELECT minutes FROM clock_offsets WHERE user_id = ?", {userId}).AsDouble());
}

}  // namespace Quindle::Backend
