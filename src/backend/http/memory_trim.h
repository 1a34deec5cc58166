// Gives the allocator's free memory back to the system, so that the process returns to its base after every load.
// Left to itself the allocator keeps, in each thread's arena, as much as that thread ever held at once, and gives back
// only what a trim finds in its lists; its thresholds are therefore fixed, and the whole is trimmed once the front,
// having held much, or the process having grown much, holds little again. The thresholds are the process's own: only
// the server has a front.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>

namespace Quindle::Backend {

class MemoryTrim {
 public:
  // What the front holds now, and the most that it has held since the last reading; and whether it has been busy
  // since, which puts off the trims that its counts do not call for.
  struct Held {
    std::size_t now = 0;
    std::size_t peak = 0;
    bool busy = false;
  };

  // Reads `held` every `period` on a thread of its own, and trims when what is held now is a small part of the peak:
  // when the peak was large, or when the process has grown well past its base and the front is no longer busy.
  MemoryTrim(std::function<Held()> held, std::chrono::milliseconds period);
  MemoryTrim(const MemoryTrim&) = delete;
  MemoryTrim& operator=(const MemoryTrim&) = delete;
  ~MemoryTrim();

 private:
  static std::size_t Resident();
  void Watch();

  const std::function<Held()> m_held;
  const std::chrono::milliseconds m_period;
  std::mutex m_mutex;
  std::condition_variable m_stop;
  bool m_stopping = false;
  std::thread m_thread;
};

}  // namespace Quindle::Backend
