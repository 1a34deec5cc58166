/*
 * Keeps one entry for each key, with its last copy and a flag that somebody is making the next.
 * `Get` claims the flag under the lock and runs `make` without it, and `Keep` stores the result,
 * clears the flag and wakes the waiting askers. `Renew` goes straight to `make`.
 */
#include "backend/storage/shared_reads.h"

#include <utility>

namespace Quindle::Backend {
namespace {

// Keys past which the copies that are no longer fresh are dropped.
constexpr std::size_t SWEPT_KEYS = 256;

}  // namespace

bool SharedReads::IsFresh(const Entry& entry, std::int64_t now) const {
  const std::int64_t age = now - entry.madeAt;
  // With a freshness of 1000, a copy made at 5000 serves from 5000 to 5999; an asker whose time is
  // earlier does not get it.
  return entry.copy && age >= 0 && age < m_freshness;
}

SharedReads::Copy SharedReads::Get(const std::string& key, DateTime now, const std::function<Json()>& make) {
  const std::int64_t at = now.ToUnixMilliseconds();
  {
    // Looked up again after each wait: a sweep may have dropped the entry meanwhile.
    std::unique_lock lock(m_mutex);
    while (true) {
      Entry& entry = m_entries[key];
      if (IsFresh(entry, at)) return entry.copy;
      if (!entry.making) {
        entry.making = true;
        break;
      }
      m_made.wait(lock);
    }
  }
  Json made;
  try {
    made = make();
  } catch (...) {
    const std::lock_guard lock(m_mutex);
    m_entries[key].making = false;
    m_made.notify_all();
    throw;
  }
  // The age counts from the asker's `now`, so a slow `make` uses up part of the freshness.
  return Keep(key, at, std::move(made));
}

SharedReads::Copy SharedReads::Renew(const std::string& key, DateTime now, const std::function<Json()>& make) {
  return Keep(key, now.ToUnixMilliseconds(), make());
}

SharedReads::Copy SharedReads::Keep(const std::string& key, std::int64_t now, Json made) {
  Copy copy = std::make_shared<const Json>(std::move(made));
  const std::lock_guard lock(m_mutex);
  Entry& entry = m_entries[key];
  entry.madeAt = now;
  entry.copy = copy;
  entry.making = false;
  m_made.notify_all();
  Sweep(now);
  return copy;
}

void SharedReads::Sweep(std::int64_t now) {
  if (m_entries.size() <= SWEPT_KEYS) return;
  // An entry in the making stays, or the next asker would find no flag and make the copy too.
  std::erase_if(m_entries, [&](const auto& keyed) { return !keyed.second.making && !IsFresh(keyed.second, now); });
}

}  // namespace Quindle::Backend
