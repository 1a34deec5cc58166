// What the driver's measuring commands report: real time, the resident memory, and figures rounded for a JSON line.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numeric>
#include <vector>

#include "platform/data/json.h"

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

// The count, mean, median, 99th percentile and worst of frames' times in milliseconds.
inline Json FrameTimes(std::vector<double> ms) {
  std::ranges::sort(ms);
  const auto at = [&](std::size_t permille) { return ms.empty() ? 0 : ms[(ms.size() - 1) * permille / 1000]; };
  const double mean = ms.empty() ? 0 : std::reduce(ms.begin(), ms.end()) / static_cast<double>(ms.size());
  return Json::Object({{"frames", ms.size()},
                       {"frameMeanMs", Rounded(mean)},
                       {"frameMedianMs", Rounded(at(500))},
                       {"frameP99Ms", Rounded(at(990))},
                       {"frameWorstMs", Rounded(ms.empty() ? 0 : ms.back())}});
}

}  // namespace Quindle
