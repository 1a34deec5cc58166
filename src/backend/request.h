// One request, as its handler sees it; valid during that call only. The handler runs inside a transaction and returns
// the answer's data tree (null for none). When it refuses, or throws, nothing that it did or pushed takes effect;
// only `RefuseKeepingWrites` keeps what it wrote.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backend/push_queue.h"
#include "backend/server_options.h"
#include "backend/storage/database.h"
#include "backend/storage/hash_pool.h"
#include "backend/storage/shared_reads.h"
#include "platform/data/json.h"
#include "platform/time/date_time.h"

namespace Quindle::Backend {

class Campaign;
class Catalogue;

struct Refusal {
  Json errors;
  bool keepsWrites = false;
};

// Answers with the errors {field: code}.
[[noreturn]] void Refuse(std::string_view field, std::string_view code);
// The same, but what the handler wrote is committed, and what it pushed is not sent: how a failure is counted.
[[noreturn]] void RefuseKeepingWrites(std::string_view field, std::string_view code);

struct Request {
  Database& db;
  const ServerOptions& options;
  const Campaign& campaign;
  const Catalogue& catalogue;
  PushQueue& pushQueue;
  // The reads that every player shares, made once for all who ask within their freshness.
  SharedReads& sharedReads;

  const Json& attributes;
  // What the sender says of itself: "id" and "country".
  const Json& device;
  // The account that the token belongs to. Empty only for a request open to anyone, sent without a valid token.
  std::string userId = {};
  // UTC, shifted by the account's tester offset.
  DateTime now = {};
  std::vector<Push> pushes = {};
  // Where the request came from; empty for a request made in process, which no limit by address concerns.
  std::string address = {};
  // The hashes made for this request so far.
  HashResults hashes = {};

  // Attributes. Each refuses with {key: "REQUIRED"} or {key: "INVALID"}. Lengths count code points.
  bool Has(std::string_view key) const { return !attributes[key].IsNull(); }
  std::string Text(std::string_view key, std::size_t maxLength = 256) const;
  std::string NonEmptyText(std::string_view key, std::size_t maxLength = 256) const;
  // A name that a player gives, cleaned (accounts/names.h); the length is the cleaned one's.
  std::string Name(std::string_view key, std::size_t maxLength) const;
  std::int64_t Integer(std::string_view key, std::int64_t min, std::int64_t max) const;
  const Json& Object(std::string_view key) const;
  const std::vector<Json>& List(std::string_view key, std::size_t maxItems) const;

  // The data file content/backend/<name>.json; null when there is none.
  Json Data(std::string_view name) const;

  // A hash of a password that a person chose, and whether a password matches its hash. The first call for a password
  // abandons the request, which is handled again once the hash is made away from the database.
  std::string PasswordHash(const std::string& password) const;
  bool PasswordMatches(const std::string& password, const std::string& hash) const;

  // Sent once the request has succeeded. `kind` is one of `BackendPushes`.
  void PushTo(std::string recipientId, std::string kind, Json data);
};

}  // namespace Quindle::Backend
