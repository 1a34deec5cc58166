#include "backend/accounts/player_data.h"

#include <fmt/core.h>

#include <optional>

#include "backend/accounts/progress.h"
#include "platform/data/numbers.h"

namespace Quindle::Backend {
namespace {

constexpr std::size_t MAX_KEY_BYTES = 256;
constexpr int MAX_KEYS = 5000;
constexpr int MAX_TOTAL_BYTES = 1 << 20;

constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS player_data (
    user_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    UNIQUE (user_id, key)))";

constexpr const char* LEVEL_KEY = "CurrentMatchThreeLevel";
constexpr const char* STARS_KEY = "TotalStars";

// A number that the save store wrote; an empty text or none reads as the default.
std::optional<std::int64_t> SavedNumber(Database& db, const std::string& userId, const char* key, std::int64_t absent) {
  const std::string text = PlayerValueOf(db, userId, key).AsString();
  return text.empty() ? std::optional(absent) : ParseInt64(text);
}

// Refuses the upload as `field: INVALID`, which every game reads, and names the key as `field.KEY: INVALID`, so that
// the game can keep that value and send the others again.
[[noreturn]] void RefuseValue(std::string_view field, std::string_view key) {
  throw Refusal{Json::Object({{std::string(field), "INVALID"}, {fmt::format("{}.{}", field, key), "INVALID"}})};
}

// The level and the stars rank the player and admit them to clans, so a save that no game could have made is refused.
// The key named is one that the upload holds: the level when it is out of bounds, else the stars when they were sent,
// else the level, which left the stars above what it allows.
std::optional<std::string_view> UntrueProgress(Request& request, const Json& entries) {
  const bool sentLevel = entries.Has(LEVEL_KEY);
  const bool sentStars = entries.Has(STARS_KEY);
  // A save from before these bounds keeps syncing its other keys.
  if (!sentLevel && !sentStars) return std::nullopt;
  const std::int64_t highest = request.campaign.HighestLevel();
  const auto level = SavedNumber(request.db, request.userId, LEVEL_KEY, 1);
  const bool trueLevel = level && *level >= 1 && *level <= highest;
  if (sentLevel && !trueLevel) return LEVEL_KEY;
  const auto stars = SavedNumber(request.db, request.userId, STARS_KEY, 0);
  const std::int64_t mostStars = MOST_STARS_PER_LEVEL * (trueLevel ? *level : highest);
  if (!stars || *stars < 0 || *stars > mostStars) return sentStars ? STARS_KEY : LEVEL_KEY;
  return std::nullopt;
}

void Merge(Request& request, const Json& entries, std::string_view field) {
  if (entries.Size() > MAX_KEYS) Refuse(field, "TOO_LARGE");
  for (const auto& [key, value] : entries.Members()) {
    if (key.size() > MAX_KEY_BYTES || (!value.IsString() && !value.IsNull())) RefuseValue(field, key);
    request.db.Execute("INSERT INTO player_data VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
                       {request.userId, key, value.AsString()});
  }
  const Json tooLarge = request.db.Value(
      "SELECT count(*) > ? OR total(length(CAST(key || value AS BLOB))) > ? FROM player_data WHERE user_id = ?",
      {MAX_KEYS, MAX_TOTAL_BYTES, request.userId});
  if (tooLarge.AsInt() != 0) Refuse(field, "TOO_LARGE");
  if (const auto key = UntrueProgress(request, entries)) RefuseValue(field, *key);
}

Json UpdatePlayerJSONData(Request& request) {
  Merge(request, request.Object("jsonData"), "jsonData");
  return {};
}

Json UpdatePlayerStringData(Request& request) {
  Merge(request, Json::Object({{request.NonEmptyText("dataKey"), request.Text("dataVal", MAX_TOTAL_BYTES)}}),
        "dataVal");
  return {};
}

Json ResetPlayerData(Request& request) {
  request.db.Execute("DELETE FROM player_data WHERE user_id = ?", {request.userId});
  return {};
}

}  // namespace

void AddPlayerData(Catalogue& catalogue) {
  catalogue.schemas.push_back(SCHEMA);
  catalogue.Handle("UpdatePlayerJSONData", UpdatePlayerJSONData);
  catalogue.Handle("UpdatePlayerStringData", UpdatePlayerStringData);
  catalogue.Handle("ResetPlayerData", ResetPlayerData);
}

Json PlayerDataOf(Database& db, const std::string& userId) {
  Json data = Json::Object();
  for (const Json& row : db.Rows("SELECT key, value FROM player_data WHERE user_id = ? ORDER BY rowid", {userId})) {
    data.Set(row["key"].AsString(), row["value"]);
  }
  return data;
}

Json PlayerValueOf(Database& db, const std::string& userId, std::string_view key) {
  return db.Value("SELECT value FROM player_data WHERE user_id = ? AND key = ?", {userId, key});
}

}  // namespace Quindle::Backend
