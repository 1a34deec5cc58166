// A frame-rate meter for tuning on a device. It runs only once `Init` has been called, and is then kept alive.
#pragma once

#include <array>
#include <cstddef>

#include "platform/scene/singleton.h"

namespace Quindle {

class FPSData : public Singleton<FPSData> {
 public:
  static void Init() { EnsureInstance("FPSData"); }

  FPSData() { m_rates.fill(FULL_RATE); }

  float CurrentFPS() const { return m_current; }
  // Over the last ten seconds' worth of frames; the full rate when the average is implausible.
  int AvgFPS() const;

  void OnUpdate() override;

 private:
  static constexpr int FULL_RATE = 60;
  static constexpr std::size_t avgFpsSecondsToCalculate = 10;

  std::array<float, avgFpsSecondsToCalculate * FULL_RATE> m_rates;
  std::size_t m_next = 0;
  float m_current = FULL_RATE;
};

}  // namespace Quindle
