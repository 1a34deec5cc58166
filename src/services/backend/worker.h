// One thread beside the frames for the backend's heavy lifting: running it in process, reading its answers and freeing
// them. It starts with the first work and ends with its owner; what is still waiting then is dropped.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Quindle {

class Worker {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker();

  // Runs in the order posted, one at a time.
  void Post(std::function<void()> work);
  // How many threads it has started: one at most.
  int ThreadsStarted() const { return m_thread.joinable() ? 1 : 0; }

 private:
  void Run(const std::stop_token& stop);

  std::mutex m_mutex;
  std::condition_variable_any m_wake;
  std::deque<std::function<void()>> m_work;
  std::jthread m_thread;
};

}  // namespace Quindle
