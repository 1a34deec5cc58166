// The backend, whatever carries its requests: the game calls it in process and quindle-server over HTTP. Safe on every
// thread; requests are handled one at a time. docs/backend.md describes the messages.
#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "backend/catalogue.h"

namespace Quindle::Backend {

class Server {
 public:
  // Throws when the database cannot be opened, DamagedDatabase when it is not one.
  explicit Server(ServerOptions options, Catalogue catalogue = Catalogue::OfEveryTopic());

  // Answers a batch of requests, in order. The caller supplies the UTC time, which is how tests move it.
  Json Exchange(const Json& batch, DateTime now);
  // Answers {"token", "cursor"} with that account's newer pushes, waiting up to `patience` for the first.
  Json CollectPushes(const Json& query, std::chrono::milliseconds patience);
  // Ends every such wait, for a shutdown.
  void ReleaseWaiters() { m_pushQueue.Close(); }
  // One of the files that it serves.
  std::optional<std::string> File(std::string_view name) const;

 private:
  Json Answer(const Json& message, const Json& device, DateTime now);
  Json Perform(Request& request, const Json& message);

  const ServerOptions m_options;
  const Catalogue m_catalogue;
  PushQueue m_pushQueue;
  std::mutex m_databaseMutex;
  Database m_database;
};

}  // namespace Quindle::Backend
