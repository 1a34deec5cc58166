/*
 * Keeps one rate per frame in a ring of 600 and averages them on request.
 */
#include "core/util/fps_data.h"

#include <numeric>

#include "platform/base/frame_time.h"

namespace Quindle {

int FPSData::AvgFPS() const {
  const double average = std::reduce(m_rates.begin(), m_rates.end(), 0.0) / static_cast<double>(m_rates.size());
  // An average of 72 gives 60, and 59.7 gives 59.
  return average < 1 || average > FULL_RATE ? FULL_RATE : static_cast<int>(average);
}

void FPSData::OnUpdate() {
  // A zero delta would divide by zero.
  if (Time::RealDelta() <= 0) return;
  m_current = 1 / Time::RealDelta();
  m_rates[m_next] = m_current;
  m_next = (m_next + 1) % m_rates.size();
}

}  // namespace Quindle
