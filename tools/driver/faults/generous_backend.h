// A backend that works as the embedded one does, on the same database, and answers the leaderboards with as many rows
// as it is told: an answer that is large but within what the game accepts. The answer is made once as text and read
// again for every request, as the game reads an answer that comes over the network. It counts what it is asked.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "backend/server.h"
#include "services/backend/embedded_transport.h"

namespace Quindle {

struct Generosity {
  // Over the world, the country, the friends and the clans, a quarter each.
  int rows = 100'000;
  // About so many bytes each, with a field that the game does not read to make up the rest.
  int rowBytes = 506;
  // Of each list's first row, and of the player's own rows; below 1 is what a confused backend sends.
  int firstRank = 1;
};

class GenerousBackend final : public EmbeddedBackend {
 public:
  explicit GenerousBackend(Generosity generosity = {});

  std::size_t AnswerBytes() const { return m_boards.size(); }
  // The requests of that name that it has answered.
  int Asked(const std::string& name) const;
  // Spent reading the answer's text, on the transport's thread, as an answer over the network is read.
  double SecondsReading() const { return m_secondsReading; }

  Json Exchange(const Json& batch, DateTime now) override;
  Json CollectPushes(const Json& query) override { return m_server.CollectPushes(query, {}); }
  std::optional<std::string> File(const std::string& name) override { return m_server.File(name); }

 private:
  Backend::Server m_server;
  std::string m_boards;
  std::atomic<double> m_secondsReading = 0;
  mutable std::mutex m_mutex;
  std::map<std::string, int> m_asked;
};

}  // namespace Quindle
