// The threads that handle requests, shared between network addresses: an address with work waiting takes its turn
// after every other, and holds no more than its share of the threads at once, so that one address cannot keep the
// others waiting however much it sends.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Quindle::Backend {

class WorkQueue {
 public:
  // `perAddress` threads at most work for one address; `waiting` jobs at most wait in all.
  WorkQueue(int threads, int perAddress, std::size_t waiting);
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;
  // Ends the jobs under way, and drops the waiting ones unrun.
  ~WorkQueue();

  // False, and the job is dropped, when the line is full.
  bool Push(const std::string& address, std::function<void()> job);

 private:
  struct Line {
    std::deque<std::function<void()>> waiting;
    int working = 0;
  };

  void Work();

  const int m_perAddress;
  const std::size_t m_maxWaiting;
  std::mutex m_mutex;
  std::condition_variable m_ready;
  bool m_stopping = false;
  std::size_t m_waiting = 0;
  std::map<std::string, Line> m_lines;
  // The addresses that may take a thread, each once, in the order of their turns.
  std::deque<std::string> m_turns;
  std::vector<std::thread> m_threads;
};

}  // namespace Quindle::Backend
