#include "backend/server.h"

#include <algorithm>
#include <thread>

#include "backend/accounts/accounts.h"
#include "backend/accounts/player_clock.h"
#include "backend/connect/served_files.h"
#include "platform/base/log.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle::Backend {
namespace {

// Far more than a client sends before it learns that the first was answered.
constexpr int REMEMBERED_DURABLE_ANSWERS = 4 * BACKEND_MAX_BATCH_REQUESTS;
constexpr std::size_t MAX_DURABLE_ID_LENGTH = 64;
// A request hashes at most twice (a new identity's passphrase, then a check when another made it first); a third time
// would mean that it keeps changing under the request.
constexpr int MOST_HASHES = 2;
// Hashes wait in line for at most this many times the hashing threads, so that a burst of sign-ins is refused at once
// rather than answered late, and so that requests waiting for hashes leave most of the front's workers free.
constexpr int HASH_LINE_PER_THREAD = 1;
// What a batch keeps free for each answer that it handles: any answer but a cloud save, a clan or a ranking fits.
constexpr std::size_t ORDINARY_ANSWER_BYTES = 64 << 10;
// How long a read that every player shares is answered from one copy: a player cannot tell a list a second old from a
// live one, and however many ask, each such list is made about once a second.
constexpr std::chrono::milliseconds SHARED_READ_FRESHNESS{1000};

constexpr Sql DURABLE_SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS durable_answers (
    user_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    durable_id TEXT NOT NULL,
    answer TEXT NOT NULL,
    UNIQUE (user_id, durable_id)))";

Json ErrorAnswer(const char* field, const char* code) {
  return Json::Object({{"error", Json::Object({{field, code}})}});
}

// The data tree is moved in: an initializer list would copy it, and a leaderboard's is 55 KB.
Json Succeeded(Json scriptData) {
  Json answer = Json::Object();
  answer.Set("scriptData", std::move(scriptData));
  return answer;
}

Json FailedAnswer(const Json& message, const std::exception& failure) {
  Log::Error("The backend failed to handle {}: {}", message["name"].Dump(), failure.what());
  return ErrorAnswer("server", "FAILED");
}

// Hashing takes a core; the database and the network keep one.
int HashThreads(const ServerOptions& options) {
  if (options.hashThreads > 0) return options.hashThreads;
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
}

// The views that rank players and clans read the campaign's bound.
void DefineCampaign(Database& db, const Campaign& campaign) {
  db.Define("highest_level", [&campaign] { return campaign.HighestLevel(); });
}

// A durable request whose answer was lost comes again; it gets the same answer without taking effect twice.
Json HandleOnce(Request& request, Catalogue::Handler handler, const std::string& durableId) {
  if (durableId.size() > MAX_DURABLE_ID_LENGTH) Refuse("durableId", "INVALID");
  const Json earlier = request.db.Value("SELECT answer FROM durable_answers WHERE user_id = ? AND durable_id = ?",
                                        {request.userId, durableId});
  if (!earlier.IsNull()) return Json::Parse(earlier.AsString()).value_or(Json());

  Json answer = handler(request);
  request.db.Execute("INSERT INTO durable_answers SELECT id, ?, ? FROM accounts WHERE id = ?",
                     {durableId, answer.Dump(), request.userId});
  request.db.Execute(R"(DELETE FROM durable_answers WHERE rowid IN (
                          SELECT rowid FROM durable_answers WHERE user_id = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                     {request.userId, REMEMBERED_DURABLE_ANSWERS});
  return answer;
}

}  // namespace

// One try at answering a request. It ends in an answer, or in a hash that must be made first.
struct Server::Attempt {
  const Json& message;
  const Json& device;
  DateTime now;
  const std::string& address;
  HashResults hashes = {};
  std::optional<HashNeeded> hashNeeded = {};
  std::vector<Push> pushes = {};
};

Server::Server(ServerOptions options, Catalogue catalogue)
    : m_options(std::move(options)),
      m_catalogue(std::move(catalogue)),
      m_sharedReads(SHARED_READ_FRESHNESS),
      m_hashPool(HashThreads(m_options), HASH_LINE_PER_THREAD * HashThreads(m_options), m_options.hashCost),
      m_campaign(m_options),
      m_database(m_options.databaseFile, m_options.flushCommits),
      m_writer(m_database),
      m_readers(m_options.databaseFile, [this](Database& reader) { DefineCampaign(reader, m_campaign); }) {
  DefineCampaign(m_database, m_campaign);
  try {
    SetUp(m_database);
  } catch (const DatabaseFailure& failure) {
    if (!failure.IsDiskFull()) throw;
    Log::Warning("The disk is full: the backend serves what it has, and starts writing once there is room");
    try {
      m_startedEmpty = m_database.IsEmpty();
    } catch (const DatabaseFailure&) {
      // A journal with no room for its index: there is something to read once there is.
    }
    m_setUpPending = true;
  }
}

// What a start writes: the journal, and the tables and views of every topic. A damaged database is refused here.
void Server::SetUp(Database& db) {
  if (m_options.verifyDatabase) db.Verify();
  db.SetUpJournal();
  Transaction transaction(db);
  for (const Sql schema : m_catalogue.schemas) db.Run(schema);
  db.Run(DURABLE_SCHEMA);
  transaction.Commit();
}

bool Server::CatchUpSetUp() {
  if (!m_setUpPending) return true;
  const std::lock_guard lock(m_setUpMutex);
  if (!m_setUpPending) return true;
  try {
    m_writer.RunBetweenGroups([this](Database& db) { SetUp(db); });
  } catch (const DatabaseFailure& failure) {
    if (!failure.IsDiskFull()) Log::Error("The backend cannot set its database up: {}", failure.what());
    return false;
  }
  Log::Info("There is room on the disk again: the backend writes");
  m_setUpPending = false;
  return true;
}

// The answers are dumped one by one as they are made, so that the bound counts the very text that is sent. Once the
// room left is less than an ordinary answer needs, the later requests are not handled; a larger answer that would
// cross the bound all the same is dropped, after its work was done, and answered as they are.
Server::AnswerText Server::ExchangeText(const Json& batch, DateTime now, const std::string& address,
                                        const MayKeep& mayKeep) {
  const Json& requests = batch["requests"];
  if (!requests.IsArray() || requests.Size() > BACKEND_MAX_BATCH_REQUESTS) {
    return {ErrorAnswer("requests", "INVALID").Dump(), true};
  }
  static const std::string BUSY = ErrorAnswer("server", "BUSY").Dump();
  static constexpr std::string_view OPENING = R"({"answers":[)", CLOSING = "]}";
  const std::size_t count = requests.Size();
  std::string text(OPENING);
  bool full = false;
  for (std::size_t index = 0; index < count; ++index) {
    if (index > 0) text += ',';
    // What this answer may take, leaving room for the refusals of every request after it.
    const std::size_t bound = BACKEND_MAX_BATCH_ANSWER_BYTES - CLOSING.size() - (count - index - 1) * (BUSY.size() + 1);
    full = full || text.size() + ORDINARY_ANSWER_BYTES > bound;
    if (!full) {
      std::string answer = Answer(requests.At(index), batch["device"], now, address).Dump();
      full = text.size() + answer.size() > bound;
      if (!full && (!mayKeep || mayKeep(answer.size()))) {
        text += answer;
        continue;
      }
    }
    text += BUSY;
  }
  text += CLOSING;
  return {std::move(text), false};
}

Json Server::Exchange(const Json& batch, DateTime now, const std::string& address) {
  return Json::Parse(ExchangeText(batch, now, address).text).value();
}

bool Server::MayHash(const Json& batch) const {
  return std::ranges::any_of(batch["requests"].Items(), [this](const Json& message) { return IsHashing(message); });
}

bool Server::IsHashing(const Json& message) const {
  const auto found = m_catalogue.handlers.find(message["name"].AsString());
  return found != m_catalogue.handlers.end() && found->second.effect == Effect::Hashes;
}

Json Server::Answer(const Json& message, const Json& device, DateTime now, const std::string& address) {
  Attempt attempt{message, device, now, address};
  for (int hashes = 0;; ++hashes) {
    attempt.hashNeeded.reset();
    std::optional<Json> answer = TryAnswer(attempt);
    if (answer) {
      for (const Push& push : attempt.pushes) m_pushQueue.Publish(push);
      return std::move(*answer);
    }
    if (!attempt.hashNeeded || hashes == MOST_HASHES) break;
    if (!IsHashing(message)) {
      // Its batch is on a worker that ordinary requests wait for.
      Log::Error("The backend hashed for {}, which is not registered as hashing", message["name"].Dump());
    }
    try {
      if (!m_hashPool.Run(*attempt.hashNeeded, attempt.hashes)) return ErrorAnswer("server", "BUSY");
    } catch (const std::exception& failure) {
      // This request alone fails: those before it in the batch have taken effect.
      Log::Error("The backend failed to hash for {}: {}", message["name"].Dump(), failure.what());
      return ErrorAnswer("server", "FAILED");
    }
  }
  Log::Warning("The backend gave up on {}, whose hashes kept changing", message["name"].Dump());
  return ErrorAnswer("server", "FAILED");
}

std::optional<Json> Server::TryAnswer(Attempt& attempt) {
  if (IsEmptyAndPending() && !CatchUpSetUp()) return AnswerAsEmpty(attempt);
  const auto found = m_catalogue.handlers.find(attempt.message["name"].AsString());
  const bool reads = found != m_catalogue.handlers.end() && found->second.effect == Effect::ReadsOnly &&
                     attempt.message["durableId"].AsString().empty() && m_readers.HasReaders();
  if (reads) {
    if (std::optional<Json> answer = TryReading(attempt)) return answer;
  }

  if (!CatchUpSetUp()) return ErrorAnswer("server", "FAILED");
  std::optional<Json> answer;
  const GroupWriter::Outcome outcome = m_writer.Run([&](Database& db) {
    Request request = RequestOn(db, attempt);
    try {
      answer = Succeeded(Perform(request, attempt.message, true));
      attempt.pushes = std::move(request.pushes);
      return true;
    } catch (const Refusal& refusal) {
      answer = Json::Object({{"error", refusal.errors}});
      return refusal.keepsWrites;
    } catch (const HashNeeded& needed) {
      attempt.hashNeeded = needed;
      return false;
    } catch (const std::exception& failure) {
      answer = FailedAnswer(attempt.message, failure);
      return false;
    }
  });
  if (outcome == GroupWriter::Outcome::Lost) {
    Log::Error("The backend could not commit {}", attempt.message["name"].Dump());
    attempt.pushes.clear();
    return ErrorAnswer("server", "FAILED");
  }
  return answer;
}

// A snapshot on a connection of its own. None when the handler wrote after all, needs a hash, or no connection could
// be opened.
std::optional<Json> Server::TryReading(Attempt& attempt) {
  const std::optional<ReaderPool::Lease> reader = m_readers.Acquire();
  if (!reader) return std::nullopt;
  Database& db = **reader;
  Request request = RequestOn(db, attempt);
  std::optional<Json> answer;
  try {
    Transaction snapshot(db, Transaction::Kind::Reading);
    answer = Succeeded(Perform(request, attempt.message, false));
    attempt.pushes = std::move(request.pushes);
  } catch (const Refusal& refusal) {
    return Json::Object({{"error", refusal.errors}});
  } catch (const HashNeeded&) {
    return std::nullopt;
  } catch (const DatabaseFailure& failure) {
    if (failure.IsWriteOnReader()) return std::nullopt;
    return FailedAnswer(attempt.message, failure);
  } catch (const std::exception& failure) {
    return FailedAnswer(attempt.message, failure);
  }
  try {
    if (!request.userId.empty() && !IsActivityNoted(db, request.userId, request.now)) {
      NoteActivityOnce(request.userId, request.now);
    }
  } catch (const std::exception& failure) {
    // The answer stands: the time of activity is noted again at the player's next request.
    Log::Warning("The backend could not note the activity of a player: {}", failure.what());
  }
  return answer;
}

// What an empty database answers, unless the request would write, which must wait for room on the disk.
Json Server::AnswerAsEmpty(const Attempt& attempt) {
  const std::lock_guard lock(m_standInMutex);
  if (!m_standIn) {
    Database& standIn = m_standIn.emplace(":memory:", false);
    DefineCampaign(standIn, m_campaign);
    SetUp(standIn);
  }
  Database& db = *m_standIn;
  const std::int64_t before = db.Changes();
  // Never committed.
  const Transaction transaction(db);
  Request request = RequestOn(db, attempt);
  try {
    Json answer = Succeeded(Perform(request, attempt.message, false));
    return db.Changes() == before ? answer : ErrorAnswer("server", "FAILED");
  } catch (const Refusal& refusal) {
    if (refusal.keepsWrites && db.Changes() != before) return ErrorAnswer("server", "FAILED");
    return Json::Object({{"error", refusal.errors}});
  } catch (const HashNeeded&) {
    // Only to store it, or to check it against one stored.
    return ErrorAnswer("server", "FAILED");
  } catch (const std::exception& failure) {
    return FailedAnswer(attempt.message, failure);
  }
}

Request Server::RequestOn(Database& db, const Attempt& attempt) {
  return {.db = db,
          .options = m_options,
          .campaign = m_campaign,
          .catalogue = m_catalogue,
          .pushQueue = m_pushQueue,
          .sharedReads = m_sharedReads,
          .attributes = attempt.message["attributes"],
          .device = attempt.device,
          .now = attempt.now,
          .address = attempt.address,
          .hashes = attempt.hashes};
}

void Server::NoteActivityOnce(const std::string& userId, DateTime now) {
  m_writer.Run([&](Database& db) {
    Request request{db, m_options, m_campaign, m_catalogue, m_pushQueue, m_sharedReads, Json(), Json()};
    request.userId = userId;
    request.now = now;
    NoteActivity(request);
    return true;
  });
}

Json Server::Perform(Request& request, const Json& message, bool writing) {
  const auto found = m_catalogue.handlers.find(message["name"].AsString());
  if (found == m_catalogue.handlers.end()) Refuse("name", "UNKNOWN");
  const auto [handler, access, effect] = found->second;

  request.userId = Backend::AccountOfToken(request.db, message["token"].AsString());
  if (access == Access::Anyone) return handler(request);
  if (request.userId.empty()) Refuse("authentication", "NOTAUTHORIZED");
  if (access == Access::Tester && !m_options.development) Refuse("name", "UNKNOWN");

  if (m_options.development) request.now += PlayerClockOffset(request.db, request.userId);
  if (writing) {
    NoteActivity(request);
  } else {
    request.pushQueue.Connect(request.userId);
  }
  const std::string durableId = message["durableId"].AsString();
  return durableId.empty() ? handler(request) : HandleOnce(request, handler, durableId);
}

std::string Server::AccountOfToken(const std::string& token) {
  if (IsEmptyAndPending()) return {};
  if (m_readers.HasReaders()) {
    if (const std::optional<ReaderPool::Lease> reader = m_readers.Acquire()) {
      return Backend::AccountOfToken(**reader, token);
    }
  }
  std::string userId;
  m_writer.Run([&](Database& db) {
    userId = Backend::AccountOfToken(db, token);
    return false;
  });
  return userId;
}

Json Server::CollectPushes(const Json& query, std::chrono::milliseconds patience) {
  const std::string userId = AccountOfToken(query["token"].AsString());
  if (userId.empty()) return ErrorAnswer("authentication", "NOTAUTHORIZED");
  return m_pushQueue.Collect(userId, query["cursor"].AsInt64(), patience);
}

std::optional<std::string> Server::File(std::string_view name) const { return ReadServedFile(m_options, name); }

}  // namespace Quindle::Backend
