// Reads that every player shares, such as the first rows of a leaderboard: made once for all who ask within a short
// freshness, and answered from that copy. While one asker makes a copy, the others wait for it rather than make it
// too. Safe on every thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/data/json.h"
#include "platform/time/date_time.h"

namespace Quindle::Backend {

class SharedReads {
 public:
  using Copy = std::shared_ptr<const Json>;

  explicit SharedReads(std::chrono::milliseconds freshness) : m_freshness(freshness.count()) {}

  // The copy of `key` made less than the freshness before `now`; else the one that `make` makes, which the askers
  // after it share. When `make` throws, the next asker makes it in its turn.
  Copy Get(const std::string& key, DateTime now, const std::function<Json()>& make);
  // A copy made anew by `make`, which those who ask after it share: for an asker who knows that the last one is older
  // than what it has seen.
  Copy Renew(const std::string& key, DateTime now, const std::function<Json()>& make);

 private:
  struct Entry {
    std::int64_t madeAt = 0;
    Copy copy;
    bool making = false;
  };

  bool IsFresh(const Entry& entry, std::int64_t now) const;
  Copy Keep(const std::string& key, std::int64_t now, Json made);
  // Drops the copies that are no longer fresh once there are many keys, so that keys which askers choose, such as a
  // country, cannot fill the memory.
  void Sweep(std::int64_t now);

  const std::int64_t m_freshness;
  std::mutex m_mutex;
  std::condition_variable m_made;
  std::map<std::string, Entry, std::less<>> m_entries;
};

}  // namespace Quindle::Backend
