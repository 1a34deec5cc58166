// The campaign that the game is given: how many levels it can play. A game plays the levels of its built content until
// the bundle that the backend hands out arrives, so the larger of the two counts. Each server reads its own content;
// every reader of a level, in code and in SQL (as `highest_level()`), takes the bound from there.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>

#include "backend/server_options.h"

namespace Quindle::Backend {

class Campaign {
 public:
  // Reads the built content's count once.
  explicit Campaign(const ServerOptions& options);

  // The number of the last level, from "MaxLevels" of the miscellaneous configuration. Without one anywhere, a bound
  // that only keeps sums from overflowing. The bundle may be replaced while the server runs: its file is looked at once
  // a second at most, and read again only when it has changed. Cheap enough for every row of a query.
  int LastLevel() const;
  // The next level of a player who has won them all.
  int HighestLevel() const { return LastLevel() + 1; }

 private:
  int LookAtBundle() const;

  const std::string m_bundleFile;
  const int m_built;
  mutable std::mutex m_mutex;
  mutable std::filesystem::file_time_type m_written;
  mutable bool m_bundleRead = false;
  mutable int m_served = 0;
  // The last answer, and when the bundle was last looked at.
  mutable std::atomic<int> m_last = 0;
  mutable std::atomic<std::chrono::steady_clock::rep> m_lookedAt = 0;
};

}  // namespace Quindle::Backend
