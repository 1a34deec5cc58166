#include "backend/http/memory_trim.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace Quindle::Backend {
namespace {

// Blocks of this size or more are mapped for themselves, and given back when they are freed: bodies and answers.
constexpr int MAPPED_BYTES = 256 * 1024;
// Free memory at the end of an arena beyond this is given back as it is freed.
constexpr int KEPT_BYTES = 4 << 20;
// Below this the allocator's thresholds give memory back well enough.
constexpr std::size_t WORTH_TRIMMING = std::size_t{16} << 20;
// What is still held is at most this part of the peak.
constexpr std::size_t QUIET_DIVISOR = 8;
// Periods at most between trims that give back little.
constexpr int MOST_BACK_OFF = 64;

}  // namespace

MemoryTrim::MemoryTrim(std::function<Held()> held, std::chrono::milliseconds period)
    : m_held(std::move(held)), m_period(period) {
  // Set, they no longer rise to the largest block freed so far, which would let every arena keep its peak.
  mallopt(M_MMAP_THRESHOLD, MAPPED_BYTES);
  mallopt(M_TRIM_THRESHOLD, KEPT_BYTES);
  m_thread = std::thread([this] { Watch(); });
}

MemoryTrim::~MemoryTrim() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_stop.notify_all();
  m_thread.join();
}

// The process's resident bytes; none where the system does not say.
std::size_t MemoryTrim::Resident() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void MemoryTrim::Watch() {
  std::size_t peak = 0;
  // The least the process has held, at its start or after a trim: memory that the front's counts do not see (what the
  // workers used to make answers and parse bodies, connections that have gone, arenas that their blocks left in
  // pieces) is given back too while the process stays well past it. A trim that gives back little is tried again
  // later and later, up to once a minute, so that a process that cannot give more costs little.
  std::size_t floor = Resident();
  int wait = 0;
  int backOff = 1;
  std::unique_lock lock(m_mutex);
  while (!m_stop.wait_for(lock, m_period, [this] { return m_stopping; })) {
    const Held held = m_held();
    // A peak is kept until the load that made it has gone.
    peak = std::max(peak, held.peak);
    if (held.now > std::max(peak, WORTH_TRIMMING) / QUIET_DIVISOR) continue;
    const std::size_t resident = Resident();
    const bool loadGone = peak >= WORTH_TRIMMING;
    const bool grown = resident > floor + WORTH_TRIMMING;
    if (!loadGone && (held.busy || !grown || --wait > 0)) continue;
    peak = 0;
    malloc_trim(0);
    const std::size_t after = Resident();
    floor = std::min(floor, after);
    backOff = resident > after + WORTH_TRIMMING / 4 ? 1 : std::min(backOff * 2, MOST_BACK_OFF);
    wait = backOff;
  }
}

}  // namespace Quindle::Backend
