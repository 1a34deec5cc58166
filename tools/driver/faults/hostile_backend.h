// A backend that works as the embedded one does, on the same database, and misbehaves in the ways that it is told:
// how the game is tried against a backend that it cannot trust. It may be told anew at any time on the main thread.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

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
  // So many of the next requests of this name are answered `server: BUSY`, unhandled.
  std::string busyRequest;
  int busyAnswers = 0;
  // So many of the next exchanges are turned away whole, as an HTTP front does with 503.
  int turnedAway = 0;
  // Every request that needs a session is answered `authentication: NOTAUTHORIZED`.
  bool refusedSessions = false;
  // `Connect` gets no answer, as from a backend that is slow to start.
  bool silentConnects = false;
};

// The fault backends' database, in the game's data folder; the folder is made, since a game that reaches them over HTTP
// makes none.
std::string FaultBackendDatabase();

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

  struct Answered {
    std::string name;
    // Neither an error nor withheld.
    bool good = false;
    // The time that the exchange came with.
    DateTime when;
  };
  // Every request answered or refused, in order.
  std::vector<Answered> History() const;

  Json Exchange(const Json& batch, DateTime now) override;
  Json CollectPushes(const Json& query) override;
  std::optional<std::string> File(const std::string& name) override { return m_server.File(name); }

 private:
  Hostility Current() const;
  Json Spoilt(Json answer, const Hostility& hostility) const;
  // The answer that the hostility gives in place of the backend's, if any.
  std::optional<Json> Instead(const Json& request, const Hostility& hostility);
  void Note(const Json& request, const Json& answer, DateTime now);
  Json Flood(const Hostility& hostility);

  Backend::Server m_server;
  mutable std::mutex m_mutex;
  Hostility m_hostility;
  std::vector<Answered> m_history;
  Json m_straySession;
  std::string m_strayUserId;
  std::atomic<int> m_requests = 0;
  std::atomic<std::int64_t> m_pushesMade = 0;
  std::atomic<double> m_secondsMaking = 0;
};

}  // namespace Quindle
