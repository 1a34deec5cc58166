#include "backend/accounts/wrong_passwords.h"

#include <cstdint>
#include <optional>

#include "backend/accounts/address_attempts.h"

namespace Quindle::Backend {
namespace {

// Wrong passwords that an identity or an account takes in one spell; after them it refuses every password until the
// spell is over. The spell starts at the first wrong one.
constexpr int MAX_WRONG_PASSWORDS = 5;
constexpr std::int64_t SPELL_MS = 15 * 60 * 1000;
// And an address makes its wrong ones a few seconds apart, so that many addresses together cannot keep every hashing
// thread busy: a check that comes sooner is asked to come again later, before its hash.
constexpr std::int64_t ADDRESS_SPACING_MS = 3000;

// The counts of provider identities were once a table of their own.
constexpr Sql SCHEMA = R"(
  DROP TABLE IF EXISTS failed_provider_logins;
  CREATE TABLE IF NOT EXISTS wrong_passwords (
    guarded INTEGER NOT NULL,
    id TEXT NOT NULL,
    since INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (guarded, id)) WITHOUT ROWID;
  CREATE INDEX IF NOT EXISTS wrong_passwords_by_time ON wrong_passwords (since))";

}  // namespace

void AddWrongPasswords(Catalogue& catalogue) { catalogue.schemas.push_back(SCHEMA); }

void CheckPassword(Request& request, Guarded guarded, const std::string& id, const std::string& password,
                   const std::string& hash) {
  Database& db = request.db;
  const int kind = static_cast<int>(guarded);
  const std::int64_t now = request.now.ToUnixMilliseconds();
  const std::int64_t spellStart = now - SPELL_MS;
  const bool locked =
      db.Value("SELECT count FROM wrong_passwords WHERE guarded = ? AND id = ? AND since > ?", {kind, id, spellStart})
          .AsInt() >= MAX_WRONG_PASSWORDS;
  if (locked) Refuse("DETAILS", "UNRECOGNISED");
  RequireAddressAllowance(request, AddressAttempt::FailedLogin);
  const std::optional<std::int64_t> sinceWrong = SinceAddressAttempt(request, AddressAttempt::FailedLogin);
  if (sinceWrong && *sinceWrong >= 0 && *sinceWrong < ADDRESS_SPACING_MS) Refuse("server", "BUSY");
  if (request.PasswordMatches(password, hash)) {
    db.Execute("DELETE FROM wrong_passwords WHERE guarded = ? AND id = ?", {kind, id});
    return;
  }
  db.Execute(R"(INSERT INTO wrong_passwords VALUES (?1, ?2, ?3, 1) ON CONFLICT DO UPDATE
                SET count = iif(since > ?4, count + 1, 1), since = iif(since > ?4, since, ?3))",
             {kind, id, now, spellStart});
  db.Execute("DELETE FROM wrong_passwords WHERE since <= ?", {spellStart});
  NoteAddressAttempt(request, AddressAttempt::FailedLogin);
  RefuseKeepingWrites("DETAILS", "UNRECOGNISED");
}

}  // namespace Quindle::Backend
