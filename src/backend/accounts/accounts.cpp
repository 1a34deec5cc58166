/*
 * Keeps the accounts, their session tokens and their push registrations, and answers the requests
 * that read or remove them. The sign-in code calls CreateAccount for a new player and then, as a
 * separate step, OpenSession, which ends in the same SessionAnswer that Connect gives to a player
 * who already has a token. The database holds a digest of each token, so AccountOfToken digests
 * what it is given before it looks. NoteActivity and IsActivityNoted share one time grain and must
 * agree on it.
 */
#include "backend/accounts/accounts.h"

#include <algorithm>

#include "backend/accounts/player_data.h"
#include "backend/accounts/sign_in.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle::Backend {
namespace {

constexpr int MAX_SESSIONS_PER_ACCOUNT = 16;

// The device, user name and Facebook columns may be null, and SQLite lets any number of nulls
// stand in a UNIQUE column, so accounts without a given way in do not clash. The cascades work
// only on a connection that enforces foreign keys.
constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    display_name TEXT NOT NULL,
    country TEXT NOT NULL,
    last_seen INTEGER NOT NULL,
    device_digest TEXT UNIQUE,
    user_name TEXT UNIQUE,
    password_hash TEXT,
    facebook_id TEXT UNIQUE);
  CREATE TABLE IF NOT EXISTS sessions (
    token_digest TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE);
  CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user_id);
  CREATE TABLE IF NOT EXISTS push_registrations (
    push_id TEXT PRIMARY KEY,
    device_os TEXT NOT NULL,
    user_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE))";

// Takes exactly two ASCII capitals: "GB" passes, while "gb" and "GBR" do not. The form is checked,
// not whether such a country exists.
std::string DeviceCountry(const Request& request) {
  const std::string code = request.device["country"].AsString();
  const bool isCode = code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
  return isCode ? code : "";
}

Json SessionAnswer(Request& request, const std::string& userId) {
  return Json::Object({{"userId", userId},
                       {"displayName", DisplayNameOf(request.db, userId)},
                       {"pushCursor", request.pushQueue.Connect(userId)}});
}

Json Connect(Request& request) {
  AdoptDeviceSecret(request);
  // Without a signed-in player the answer holds the stage alone, and the push queue is left
  // untouched.
  Json answer = request.userId.empty() ? Json::Object() : SessionAnswer(request, request.userId);
  return answer.Set("stage", request.options.development ? "preview" : "live");
}

Json AccountDetails(Request& request) {
  const Json account = request.db.Row("SELECT display_name, country FROM accounts WHERE id = ?", {request.userId});
  Json details = Json::Object({{"userId", request.userId},
                               {"displayName", account["display_name"]},
                               {"scriptData", PlayerDataOf(request.db, request.userId)}});
  if (account["country"] != "") details.Set("location", Json::Object({{"country", account["country"]}}));
  return details;
}

Json PushRegistration(Request& request) {
  // The push id is the key, so when another player signs in on the same device the registration
  // moves to them instead of being doubled.
  request.db.Execute("REPLACE INTO push_registrations VALUES (?, ?, ?)",
                     {request.NonEmptyText("pushId"), request.NonEmptyText("deviceOS", 16), request.userId});
  return {};
}

Json DeleteProfile(Request& request) {
  // These steps run while the account's row, and what cascades from it, can still be read; after
  // the DELETE they would find nothing.
  for (const auto prepare : request.catalogue.beforeProfileDeletion) prepare(request);
  request.db.Execute("DELETE FROM accounts WHERE id = ?", {request.userId});
  return {};
}

}  // namespace

void AddAccounts(Catalogue& catalogue) {
  catalogue.schemas.push_back(SCHEMA);
  catalogue.Handle(BackendRequests::CONNECT, Connect, Access::Anyone, Effect::ReadsOnly);
  catalogue.Handle(BackendRequests::ACCOUNT_DETAILS, AccountDetails, Access::Player, Effect::ReadsOnly);
  catalogue.Handle(BackendRequests::PUSH_REGISTRATION, PushRegistration);
  catalogue.Handle("DeleteProfile", DeleteProfile);
}

std::string CreateAccount(Request& request, const std::string& displayName) {
  std::string userId = NewId();
  // The columns not named here stay null, so the caller must still attach a device secret, a user
  // name or a Facebook identity, or the account has no way back in.
  request.db.Execute("INSERT INTO accounts (id, display_name, country, last_seen) VALUES (?, ?, ?, ?)",
                     {userId, displayName, DeviceCountry(request), request.now.ToUnixMilliseconds()});
  return userId;
}

Json OpenSession(Request& request, const std::string& userId) {
  const std::string token = NewToken();
  // The plain token leaves in the answer and is not stored, so it cannot be read back later.
  request.db.Execute("INSERT INTO sessions VALUES (?, ?)", {Digest(token), userId});
  // LIMIT -1 means no limit in SQLite, so this skips the 16 newest sessions and deletes the rest:
  // a 17th sign-in ends the oldest one. The new row is inserted first and so counts among those
  // kept.
  request.db.Execute(R"(DELETE FROM sessions WHERE rowid IN (
                          SELECT rowid FROM sessions WHERE user_id = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                     {userId, MAX_SESSIONS_PER_ACCOUNT});
  return SessionAnswer(request, userId).Set("authToken", token);
}

std::string AccountOfToken(Database& db, const std::string& token) {
  return db.Value("SELECT user_id FROM sessions WHERE token_digest = ?", {Digest(token)}).AsString();
}

// To the minute, so that a request that only reads seldom costs a write.
constexpr std::int64_t ACTIVITY_GRAIN_MS = 60000;

void NoteActivity(Request& request) {
  request.pushQueue.Connect(request.userId);
  // The distance is absolute, so a clock set back is also written. After 59,999 ms nothing
  // changes; at 60,000 ms the row is updated.
  request.db.Execute("UPDATE accounts SET last_seen = ?1 WHERE id = ?2 AND abs(last_seen - ?1) >= ?3",
                     {request.now.ToUnixMilliseconds(), request.userId, ACTIVITY_GRAIN_MS});
}

bool IsActivityNoted(Database& db, const std::string& userId, DateTime now) {
  // The exact opposite of the condition in NoteActivity; change both together. It looks at
  // last_seen alone, not at the push queue.
  return db.Value("SELECT abs(last_seen - ?1) < ?3 FROM accounts WHERE id = ?2",
                  {now.ToUnixMilliseconds(), userId, ACTIVITY_GRAIN_MS})
             .AsInt() == 1;
}

std::string DisplayNameOf(Database& db, const std::string& userId) {
  return db.Value("SELECT display_name FROM accounts WHERE id = ?", {userId}).AsString();
}

}  // namespace Quindle::Backend
