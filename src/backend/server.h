// The backend, whatever carries its requests: the game calls it in process and quindle-server over HTTP. Safe on every
// thread. Requests that only read are served beside each other on connections of their own; writes share commits, and
// password hashes are made away from the database. docs/backend.md describes the messages.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "backend/catalogue.h"
#include "backend/connect/campaign.h"
#include "backend/storage/group_writer.h"
#include "backend/storage/hash_pool.h"
#include "backend/storage/reader_pool.h"
#include "backend/storage/shared_reads.h"

namespace Quindle::Backend {

class Server {
 public:
  // Throws when the database cannot be opened, DamagedDatabase when it is not one.
  explicit Server(ServerOptions options, Catalogue catalogue = Catalogue::OfEveryTopic());

  // Answers a batch of requests, in order, as the text that the front sends: {"answers": […]}, or {"error": …} with
  // `refused` when the batch as a whole was refused. The caller supplies the UTC time, which is how tests move it, and
  // the sender's network address, by which some requests are limited; none for a request made in process. The
  // answers together stay within BACKEND_MAX_BATCH_ANSWER_BYTES: past that, requests are answered `server: BUSY`.
  // `mayKeep`, when given, is asked before each answer is kept, with its size: an answer that it refuses, for want of
  // room, is answered `server: BUSY` in its place, and the others are kept.
  struct AnswerText {
    std::string text;
    bool refused = false;
  };
  using MayKeep = std::function<bool(std::size_t bytes)>;
  AnswerText ExchangeText(const Json& batch, DateTime now, const std::string& address = {},
                          const MayKeep& mayKeep = {});
  // The same answer as a tree, for callers in process.
  Json Exchange(const Json& batch, DateTime now, const std::string& address = {});
  // Whether a batch may ask for a password's hash, which it waits for: the front serves such batches on workers of
  // their own, at most `HashingBatches()` at once, so that they never keep ordinary requests waiting.
  bool MayHash(const Json& batch) const;
  int HashingBatches() const { return m_hashPool.Capacity(); }
  // Answers {"token", "cursor"} with that account's newer pushes, waiting up to `patience` for the first.
  Json CollectPushes(const Json& query, std::chrono::milliseconds patience);
  // Empty for a token that the backend has not issued.
  std::string AccountOfToken(const std::string& token);
  PushQueue& Pushes() { return m_pushQueue; }
  // Ends every such wait, for a shutdown.
  void ReleaseWaiters() { m_pushQueue.Close(); }
  // One of the files that it serves.
  std::optional<std::string> File(std::string_view name) const;

 private:
  struct Attempt;

  bool IsHashing(const Json& message) const;
  Json Answer(const Json& message, const Json& device, DateTime now, const std::string& address);
  std::optional<Json> TryAnswer(Attempt& attempt);
  std::optional<Json> TryReading(Attempt& attempt);
  Json AnswerAsEmpty(const Attempt& attempt);
  // Whether the database is still fresh, with no room to set it up.
  bool IsEmptyAndPending() const { return m_startedEmpty && m_setUpPending; }
  // The request as its handler sees it, on `db`.
  Request RequestOn(Database& db, const Attempt& attempt);
  Json Perform(Request& request, const Json& message, bool writing);
  void NoteActivityOnce(const std::string& userId, DateTime now);
  void SetUp(Database& db);
  // A start on a full disk puts its writes off until there is room, before the first write that follows. False while
  // there is still none.
  bool CatchUpSetUp();

  const ServerOptions m_options;
  const Catalogue m_catalogue;
  PushQueue m_pushQueue;
  SharedReads m_sharedReads;
  HashPool m_hashPool;
  // Before the connections, whose functions read it.
  const Campaign m_campaign;
  Database m_database;
  GroupWriter m_writer;
  ReaderPool m_readers;
  std::atomic<bool> m_setUpPending = false;
  std::mutex m_setUpMutex;
  // A fresh database that a full disk keeps from being set up holds nothing: until it is, requests are answered by a
  // database in memory that stays empty.
  bool m_startedEmpty = false;
  std::mutex m_standInMutex;
  std::optional<Database> m_standIn;
};

}  // namespace Quindle::Backend
