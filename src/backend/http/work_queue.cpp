#include "backend/http/work_queue.h"

#include <exception>

#include "platform/base/log.h"

namespace Quindle::Backend {

WorkQueue::WorkQueue(int threads, int perAddress, std::size_t waiting)
    : m_perAddress(std::max(perAddress, 1)), m_maxWaiting(waiting) {
  for (int index = 0; index < threads; ++index) m_threads.emplace_back([this] { Work(); });
}

WorkQueue::~WorkQueue() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_ready.notify_all();
  for (std::thread& thread : m_threads) thread.join();
}

bool WorkQueue::Push(const std::string& address, std::function<void()> job) {
  {
    const std::lock_guard lock(m_mutex);
    if (m_stopping || m_waiting >= m_maxWaiting) return false;
    Line& line = m_lines[address];
    line.waiting.push_back(std::move(job));
    ++m_waiting;
    if (line.waiting.size() == 1 && line.working < m_perAddress) m_turns.push_back(address);
  }
  m_ready.notify_one();
  return true;
}

void WorkQueue::Work() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_ready.wait(lock, [this] { return m_stopping || !m_turns.empty(); });
    if (m_stopping) return;
    const std::string address = std::move(m_turns.front());
    m_turns.pop_front();
    Line& taken = m_lines.at(address);
    std::function<void()> job = std::move(taken.waiting.front());
    taken.waiting.pop_front();
    --m_waiting;
    ++taken.working;
    // Its next job waits behind every other address's.
    if (!taken.waiting.empty() && taken.working < m_perAddress) m_turns.push_back(address);

    lock.unlock();
    try {
      job();
      job = nullptr;
    } catch (const std::exception& failure) {
      // A job answers its own failures; whatever comes this far must not end the thread, nor the process.
      Log::Error("A request's job failed: {}", failure.what());
      job = nullptr;
    }
    lock.lock();

    Line& line = m_lines.at(address);
    if (--line.working == m_perAddress - 1 && !line.waiting.empty()) {
      m_turns.push_back(address);
      m_ready.notify_one();
    }
    if (line.working == 0 && line.waiting.empty()) m_lines.erase(address);
  }
}

}  // namespace Quindle::Backend
