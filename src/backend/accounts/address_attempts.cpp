#include "backend/accounts/address_attempts.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Quindle::Backend {
namespace {

constexpr std::int64_t MINUTE_MS = 60 * 1000;

struct AddressLimit {
  int max;
  std::int64_t spellMs;
};

// By AddressAttempt. New guests: a household makes a few, an internet café or a school's room where every seat starts
// the game afresh makes one a minute at the most; sixty an hour stops a script that makes thousands a second at
// 1,440 accounts a day.
constexpr std::array<AddressLimit, 3> LIMITS{{
    /*NewIdentity*/ {20, 60 * MINUTE_MS},
    /*FailedLogin*/ {20, 15 * MINUTE_MS},
    /*NewGuest*/ {60, 60 * MINUTE_MS},
}};

constexpr std::int64_t LONGEST_SPELL_MS =
    std::ranges::max(LIMITS, {}, [](const AddressLimit& limit) { return limit.spellMs; }).spellMs;

constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS address_attempts (
    address TEXT NOT NULL,
    kind INTEGER NOT NULL,
    at INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS address_attempts_by_address ON address_attempts (address, kind, at);
  CREATE INDEX IF NOT EXISTS address_attempts_by_time ON address_attempts (at))";

}  // namespace

void AddAddressAttempts(Catalogue& catalogue) { catalogue.schemas.push_back(SCHEMA); }

void RequireAddressAllowance(Request& request, AddressAttempt attempt) {
  if (request.address.empty()) return;
  const AddressLimit limit = LIMITS.at(static_cast<std::size_t>(attempt));
  const std::int64_t count =
      request.db
          .Value("SELECT count(*) FROM address_attempts WHERE address = ? AND kind = ? AND at > ?",
                 {request.address, static_cast<int>(attempt), request.now.ToUnixMilliseconds() - limit.spellMs})
          .AsInt64();
  if (count >= limit.max) Refuse("address", "TOO_MANY");
}

std::optional<std::int64_t> SinceAddressAttempt(Request& request, AddressAttempt attempt) {
  if (request.address.empty()) return std::nullopt;
  const Json last = request.db.Value("SELECT max(at) FROM address_attempts WHERE address = ? AND kind = ?",
                                     {request.address, static_cast<int>(attempt)});
  if (last.IsNull()) return std::nullopt;
  return request.now.ToUnixMilliseconds() - last.AsInt64();
}

void NoteAddressAttempt(Request& request, AddressAttempt attempt) {
  if (request.address.empty()) return;
  const std::int64_t now = request.now.ToUnixMilliseconds();
  request.db.Execute("INSERT INTO address_attempts VALUES (?, ?, ?)",
                     {request.address, static_cast<int>(attempt), now});
  request.db.Execute("DELETE FROM address_attempts WHERE at <= ?", {now - LONGEST_SPELL_MS});
}

}  // namespace Quindle::Backend
