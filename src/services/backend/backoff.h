// Waits that double after each failure in a row, up to a bound, each stretched by a random part of itself, so that
// devices that were turned away together do not all come back together.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace Quindle {

class Backoff {
 public:
  Backoff(float firstSeconds, float mostSeconds, std::uint32_t seed)
      : m_first(firstSeconds), m_most(mostSeconds), m_random(seed) {}

  // The wait after one more failure: the base, then up to half of it again.
  float Next() {
    m_base = m_base <= 0 ? m_first : std::min(m_base * 2, m_most);
    return m_base * std::uniform_real_distribution<float>(1, 1.5)(m_random);
  }
  void Reset() { m_base = 0; }
  bool IsWaiting() const { return m_base > 0; }

 private:
  float m_first;
  float m_most;
  float m_base = 0;
  std::minstd_rand m_random;
};

}  // namespace Quindle
