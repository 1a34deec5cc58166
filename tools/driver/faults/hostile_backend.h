// A backend that works as the embedded one does, on the same database, and misbehaves in the ways that it is told:
// how the game is tried against a backend that it cannot trust. It may be told anew at any time on the main thread.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "backend/server.h"
#include "services/backend/embedded_transport.h"

namespace Quindle {

struct Hostility {
  // Added to every answer to a query for pushes.
  int chatPushes = 0;
  // The team that those claim to come from; none when empty.
  std::string chatTeamId;
  // Every answer's data carries the session of another account.
  bool strayTokens = false;
  // Every request but `Connect` is answered `server: FAILED`.
  bool refusals = false;
};

class HostileBackend final : public EmbeddedBackend {
 public:
  explicit HostileBackend(Hostility hostility = {});

  void Become(Hostility hostility);
  // All the requests that it has answered, `Connect` among them.
  int Requests() const { return m_requests; }
  // Spent making floods: in lockstep that is time of the game's frames, which a backend elsewhere would not take.
  double SecondsMaking() const { return m_secondsMaking; }
  // The account whose session the stray tokens open.
  const std::string& StrayUserId() const { return m_strayUserId; }

  Json Exchange(const Json& batch, DateTime now) override;
  Json CollectPushes(const Json& query) override;
  std::optional<std::string> File(const std::string& name) override { return m_server.File(name); }

 private:
  Hostility Current() const;
  Json Spoilt(Json answer, const Hostility& hostility) const;
  Json Flood(const Hostility& hostility);

  Backend::Server m_server;
  mutable std::mutex m_mutex;
  Hostility m_hostility;
  Json m_straySession;
  std::string m_strayUserId;
  std::atomic<int> m_requests = 0;
  std::atomic<std::int64_t> m_pushesMade = 0;
  std::atomic<double> m_secondsMaking = 0;
};

}  // namespace Quindle
