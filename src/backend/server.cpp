#include "backend/server.h"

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

constexpr Sql DURABLE_SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS durable_answers (
    user_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    durable_id TEXT NOT NULL,
    answer TEXT NOT NULL,
    UNIQUE (user_id, durable_id)))";

Json ErrorAnswer(const char* field, const char* code) {
  return Json::Object({{"error", Json::Object({{field, code}})}});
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

Server::Server(ServerOptions options, Catalogue catalogue)
    : m_options(std::move(options)),
      m_catalogue(std::move(catalogue)),
      m_database(m_options.databaseFile, m_options.flushCommits) {
  if (m_options.verifyDatabase) m_database.Verify();
  Transaction transaction(m_database);
  for (const Sql schema : m_catalogue.schemas) m_database.Run(schema);
  m_database.Run(DURABLE_SCHEMA);
  transaction.Commit();
}

Json Server::Exchange(const Json& batch, DateTime now) {
  const Json& requests = batch["requests"];
  if (!requests.IsArray() || requests.Size() > BACKEND_MAX_BATCH_REQUESTS) return ErrorAnswer("requests", "INVALID");
  Json answers = Json::Array();
  for (const Json& message : requests.Items()) answers.Push(Answer(message, batch["device"], now));
  return Json::Object({{"answers", std::move(answers)}});
}

Json Server::Answer(const Json& message, const Json& device, DateTime now) {
  const std::lock_guard lock(m_databaseMutex);
  Request request{m_database, m_options, m_catalogue, m_pushQueue, message["attributes"], device};
  request.now = now;
  try {
    Transaction transaction(m_database);
    try {
      Json data = Perform(request, message);
      transaction.Commit();
      for (const Push& push : request.pushes) m_pushQueue.Publish(push);
      return Json::Object({{"scriptData", std::move(data)}});
    } catch (const Refusal& refusal) {
      if (refusal.keepsWrites) transaction.Commit();
      throw;
    }
  } catch (const Refusal& refusal) {
    return Json::Object({{"error", refusal.errors}});
  } catch (const std::exception& failure) {
    Log::Error("The backend failed to handle {}: {}", message["name"].Dump(), failure.what());
    return ErrorAnswer("server", "FAILED");
  }
}

Json Server::Perform(Request& request, const Json& message) {
  const auto found = m_catalogue.handlers.find(message["name"].AsString());
  if (found == m_catalogue.handlers.end()) Refuse("name", "UNKNOWN");
  const auto [handler, access] = found->second;

  request.userId = AccountOfToken(m_database, message["token"].AsString());
  if (access == Access::Anyone) return handler(request);
  if (request.userId.empty()) Refuse("authentication", "NOTAUTHORIZED");
  if (access == Access::Tester && !m_options.development) Refuse("name", "UNKNOWN");

  if (m_options.development) request.now += PlayerClockOffset(m_database, request.userId);
  NoteActivity(request);
  const std::string durableId = message["durableId"].AsString();
  return durableId.empty() ? handler(request) : HandleOnce(request, handler, durableId);
}

Json Server::CollectPushes(const Json& query, std::chrono::milliseconds patience) {
  std::unique_lock lock(m_databaseMutex);
  const std::string userId = AccountOfToken(m_database, query["token"].AsString());
  lock.unlock();
  if (userId.empty()) return ErrorAnswer("authentication", "NOTAUTHORIZED");
  return m_pushQueue.Collect(userId, query["cursor"].AsInt64(), patience);
}

std::optional<std::string> Server::File(std::string_view name) const { return ReadServedFile(m_options, name); }

}  // namespace Quindle::Backend
