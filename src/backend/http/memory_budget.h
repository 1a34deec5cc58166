// The bytes of request bodies and answers that the front holds at once, under one budget for the whole server, and
// how much of it each holder (a network address) has. Safe on every thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace Quindle::Backend {

class MemoryBudget {
 public:
  // What a body or an answer of at most this size holds may use the whole budget; larger ones only seven eighths of
  // it, so that a flood of large bodies or answers leaves room for everyone's ordinary requests.
  static constexpr std::size_t SMALL_BYTES = 64 * 1024;

  explicit MemoryBudget(std::size_t limit) : m_limit(limit) {}

  std::size_t Limit() const { return m_limit; }
  std::size_t CeilingFor(std::size_t bytes) const { return bytes <= SMALL_BYTES ? m_limit : m_limit / 8 * 7; }
  std::size_t Used() const {
    const std::lock_guard lock(m_mutex);
    return m_used;
  }
  // The most held at once since the last call, which starts the count again from what is held now.
  std::size_t TakePeak() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_peak, m_used);
  }
  bool Full() const {
    const std::lock_guard lock(m_mutex);
    return m_used >= m_limit;
  }
  std::size_t HeldBy(const std::string& holder) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_byHolder.find(holder);
    return found == m_byHolder.end() ? 0 : found->second;
  }

  // Whether the bytes fit below `ceiling` (at most the limit), and are taken.
  bool TryTake(const std::string& holder, std::size_t bytes, std::size_t ceiling) {
    const std::lock_guard lock(m_mutex);
    if (m_used + bytes > std::min(ceiling, m_limit)) return false;
    Add(holder, bytes);
    return true;
  }
  // For bytes that exist already, such as an answer made: they count even past the limit.
  void Take(const std::string& holder, std::size_t bytes) {
    const std::lock_guard lock(m_mutex);
    Add(holder, bytes);
  }
  void Give(const std::string& holder, std::size_t bytes) {
    const std::lock_guard lock(m_mutex);
    m_used -= bytes;
    const auto found = m_byHolder.find(holder);
    if ((found->second -= bytes) == 0) m_byHolder.erase(found);
  }

 private:
  void Add(const std::string& holder, std::size_t bytes) {
    m_used += bytes;
    m_peak = std::max(m_peak, m_used);
    m_byHolder[holder] += bytes;
  }

  const std::size_t m_limit;
  mutable std::mutex m_mutex;
  std::size_t m_used = 0;
  std::size_t m_peak = 0;
  std::map<std::string, std::size_t> m_byHolder;
};

// Bytes taken from a budget for one holder, given back when it goes.
class Reservation {
 public:
  Reservation(MemoryBudget& budget, std::string holder) : m_budget(&budget), m_holder(std::move(holder)) {}
  Reservation(const Reservation&) = delete;
  Reservation& operator=(const Reservation&) = delete;
  ~Reservation() { Release(); }

  std::size_t Bytes() const { return m_bytes; }
  // Grows to `bytes` if the budget lets it, below the ceiling for that size.
  bool TryGrow(std::size_t bytes) { return TryGrow(bytes, m_budget->CeilingFor(bytes)); }
  bool TryGrow(std::size_t bytes, std::size_t ceiling) {
    if (bytes <= m_bytes) return true;
    if (!m_budget->TryTake(m_holder, bytes - m_bytes, ceiling)) return false;
    m_bytes = bytes;
    return true;
  }
  void Grow(std::size_t bytes) {
    if (bytes <= m_bytes) return;
    m_budget->Take(m_holder, bytes - m_bytes);
    m_bytes = bytes;
  }
  void Release() {
    if (m_bytes > 0) m_budget->Give(m_holder, m_bytes);
    m_bytes = 0;
  }

 private:
  MemoryBudget* m_budget;
  std::string m_holder;
  std::size_t m_bytes = 0;
};

}  // namespace Quindle::Backend
