// The bytes of request bodies and answers that the front holds at once, under one budget for the whole server. Used
// from one thread.
#pragma once

#include <cstddef>
#include <utility>

namespace Quindle::Backend {

class MemoryBudget {
 public:
  explicit MemoryBudget(std::size_t limit) : m_limit(limit) {}

  std::size_t Limit() const { return m_limit; }
  std::size_t Used() const { return m_used; }
  bool Full() const { return m_used >= m_limit; }

  // Whether the bytes fit below `ceiling` (at most the limit), and are taken.
  bool TryTake(std::size_t bytes, std::size_t ceiling) {
    if (m_used + bytes > std::min(ceiling, m_limit)) return false;
    m_used += bytes;
    return true;
  }
  // For bytes that exist already, such as an answer made: they count even past the limit.
  void Take(std::size_t bytes) { m_used += bytes; }
  void Give(std::size_t bytes) { m_used -= bytes; }

 private:
  std::size_t m_limit;
  std::size_t m_used = 0;
};

// Bytes taken from a budget, given back when it goes.
class Reservation {
 public:
  Reservation() = default;
  explicit Reservation(MemoryBudget& budget) : m_budget(&budget) {}
  Reservation(const Reservation&) = delete;
  Reservation& operator=(const Reservation&) = delete;
  Reservation(Reservation&& other) noexcept
      : m_budget(std::exchange(other.m_budget, nullptr)), m_bytes(std::exchange(other.m_bytes, 0)) {}
  Reservation& operator=(Reservation&& other) noexcept {
    if (this != &other) {
      Release();
      m_budget = std::exchange(other.m_budget, nullptr);
      m_bytes = std::exchange(other.m_bytes, 0);
    }
    return *this;
  }
  ~Reservation() { Release(); }

  std::size_t Bytes() const { return m_bytes; }

  // Grows to `bytes` if the budget lets it, below `ceiling`.
  bool TryGrow(std::size_t bytes, std::size_t ceiling) {
    if (bytes <= m_bytes) return true;
    if (!m_budget->TryTake(bytes - m_bytes, ceiling)) return false;
    m_bytes = bytes;
    return true;
  }
  void Grow(std::size_t bytes) {
    if (bytes <= m_bytes) return;
    m_budget->Take(bytes - m_bytes);
    m_bytes = bytes;
  }
  void Release() {
    if (m_budget && m_bytes > 0) m_budget->Give(m_bytes);
    m_bytes = 0;
  }

 private:
  MemoryBudget* m_budget = nullptr;
  std::size_t m_bytes = 0;
};

}  // namespace Quindle::Backend
