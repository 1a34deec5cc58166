/*
 * Plays the part of the sign-in providers: ProviderLogin finds or creates an identity and hands
 * out a token, and RequireIdentity turns that token back into the identity for the friends list
 * and for the sign-in requests. Tokens are stored as digests, several to an identity, so a log-in
 * on one device does not end another's at once.
 */
#include "backend/accounts/providers.h"

#include <algorithm>

#include "backend/accounts/accounts.h"
#include "backend/accounts/address_attempts.h"
#include "backend/accounts/wrong_passwords.h"
#include "platform/data/strings.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle::Backend {
namespace {

constexpr int MAX_TOKENS_PER_IDENTITY = 16;
constexpr int MAX_FRIENDS = 100;

// Names are unique within a provider after folding to lower case, so "Anna" and "anna" are one
// identity at Google, yet a different one at Apple.
constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS provider_identities (
    id TEXT PRIMARY KEY,
    provider TEXT NOT NULL,
    folded_name TEXT NOT NULL,
    name TEXT NOT NULL,
    passphrase_hash TEXT NOT NULL,
    UNIQUE (provider, folded_name));
  CREATE TABLE IF NOT EXISTS provider_tokens (
    token_digest TEXT PRIMARY KEY,
    identity_id TEXT NOT NULL REFERENCES provider_identities ON DELETE CASCADE))";

Json ProviderLogin(Request& request) {
  const std::string provider = request.Text("provider");
  if (provider != "facebook" && provider != "google" && provider != "apple") Refuse("provider", "INVALID");
  const std::string name = request.Name("name", MAX_DISPLAY_NAME_LENGTH);
  const std::string passphrase = request.NonEmptyText("passphrase");

  Json identity = request.db.Row("SELECT * FROM provider_identities WHERE provider = ? AND folded_name = ?",
                                 {provider, ToLower(name)});
  // An unknown name is registered with whatever passphrase came along; a known one must match its
  // stored hash.
  if (identity.IsNull()) {
    // Checked before it is noted, so the attempt does not count against itself. Logging in to an
    // existing identity uses up none of this allowance.
    RequireAddressAllowance(request, AddressAttempt::NewIdentity);
    NoteAddressAttempt(request, AddressAttempt::NewIdentity);
    // RETURNING * gives the new row the same columns as the SELECT above, so the code below need
    // not know which branch ran.
    identity = request.db.Row("INSERT INTO provider_identities VALUES (?, ?, ?, ?, ?) RETURNING *",
                              {NewId(), provider, ToLower(name), name, request.PasswordHash(passphrase)});
  } else {
    CheckPassword(request, Guarded::Identity, identity["id"].AsString(), passphrase,
                  identity["passphrase_hash"].AsString());
  }

  const std::string token = NewToken();
  request.db.Execute("INSERT INTO provider_tokens VALUES (?, ?)", {Digest(token), identity["id"]});
  // Runs after the insert and keeps the 16 newest tokens, the new one included; older ones stop
  // working.
  request.db.Execute(R"(DELETE FROM provider_tokens WHERE rowid IN (
                          SELECT rowid FROM provider_tokens WHERE identity_id = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                     {identity["id"], MAX_TOKENS_PER_IDENTITY});
  // The name is the stored one, in the spelling of the first log-in, not the one just typed.
  return Json::Object({{"providerUserId", identity["id"]}, {"providerToken", token}, {"name", identity["name"]}});
}

Json ProviderFriends(Request& request) {
  const ProviderIdentity self = RequireIdentity(request, "providerToken");
  // No friendships are stored: everyone else at the same provider counts as a friend, the earliest
  // 100 first.
  return Json::Object(
      {{"data", Json::Array(request.db.Rows("SELECT id, name FROM provider_identities WHERE provider = ? AND id <> ? "
                                            "ORDER BY rowid LIMIT ?",
                                            {self.provider, self.id, MAX_FRIENDS}))}});
}

}  // namespace

void AddProviders(Catalogue& catalogue) {
  // The sign-in requests also use these two tables but do not add them, so a catalogue with
  // sign-in needs AddProviders too.
  AddAddressAttempts(catalogue);
  AddWrongPasswords(catalogue);
  catalogue.schemas.push_back(SCHEMA);
  // Open to anyone because it comes before any game account; ProviderFriends is open too, but
  // demands a provider token in its place.
  catalogue.Handle(BackendRequests::PROVIDER_LOGIN, ProviderLogin, Access::Anyone, Effect::Hashes);
  catalogue.Handle(BackendRequests::PROVIDER_FRIENDS, ProviderFriends, Access::Anyone, Effect::ReadsOnly);
}

ProviderIdentity RequireIdentity(Request& request, std::string_view tokenAttribute) {
  const Json row = request.db.Row(
      "SELECT id, provider, name FROM provider_tokens JOIN provider_identities ON id = identity_id WHERE token_digest "
      "= ?",
      {Digest(request.attributes[tokenAttribute].AsString())});
  if (row.IsNull()) Refuse("DETAILS", "NOTAUTHENTICATED");
  return {row["id"].AsString(), row["provider"].AsString(), row["name"].AsString()};
}

}  // namespace Quindle::Backend
