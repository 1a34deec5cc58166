#include "backend/accounts/player_data.h"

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

void Merge(Request& request, const Json& entries) {
  if (entries.Size() > MAX_KEYS) Refuse("jsonData", "TOO_LARGE");
  for (const auto& [key, value] : entries.Members()) {
    if (key.size() > MAX_KEY_BYTES || (!value.IsString() && !value.IsNull())) Refuse("jsonData", "INVALID");
    request.db.Execute("INSERT INTO player_data VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
                       {request.userId, key, value.AsString()});
  }
  const Json tooLarge = request.db.Value(
      "SELECT count(*) > ? OR total(length(CAST(key || value AS BLOB))) > ? FROM player_data WHERE user_id = ?",
      {MAX_KEYS, MAX_TOTAL_BYTES, request.userId});
  if (tooLarge.AsInt() != 0) Refuse("jsonData", "TOO_LARGE");
}

Json UpdatePlayerJSONData(Request& request) {
  Merge(request, request.Object("jsonData"));
  return {};
}

Json UpdatePlayerStringData(Request& request) {
  Merge(request, Json::Object({{request.NonEmptyText("dataKey"), request.Text("dataVal", MAX_TOTAL_BYTES)}}));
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
