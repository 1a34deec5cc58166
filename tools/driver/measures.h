// What the driver's measuring commands report: real time, the resident memory, and figures rounded for a JSON line.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>

namespace Quindle {

using SteadyClock = std::chrono::steady_clock;

inline double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// To hundredths.
inline double Rounded(double value) { return std::round(value * 100) / 100; }

// Now, not at the most.
inline long ResidentMb() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace Quindle
