#include "backend/storage/hash_pool.h"

#include <future>

namespace Quindle::Backend {

HashPool::HashPool(int threads, int waiting, HashCost cost)
    : m_cost(cost), m_capacity(static_cast<std::size_t>(threads + waiting)) {
  for (int index = 0; index < threads; ++index) m_threads.emplace_back([this] { Work(); });
}

HashPool::~HashPool() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_arrived.notify_all();
  for (std::thread& thread : m_threads) thread.join();
}

bool HashPool::Run(const HashNeeded& work, HashResults& results) {
  std::packaged_task<void()> task([&] {
    if (work.storedHash) {
      results.checks[{work.password, *work.storedHash}] = VerifyPassword(work.password, *work.storedHash);
    } else {
      results.hashes[work.password] = HashPassword(work.password, m_cost);
    }
  });
  std::future<void> done = task.get_future();
  {
    const std::lock_guard lock(m_mutex);
    // What is running counts too: a full line means the threads are busy.
    if (m_line.size() + m_running >= m_capacity) return false;
    m_line.emplace_back([&task] { task(); });
  }
  m_arrived.notify_one();
  done.get();
  return true;
}

void HashPool::Work() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_arrived.wait(lock, [this] { return m_stopping || !m_line.empty(); });
    if (m_line.empty()) return;
    std::function<void()> task = std::move(m_line.front());
    m_line.pop_front();
    ++m_running;
    lock.unlock();
    task();
    lock.lock();
    --m_running;
  }
}

}  // namespace Quindle::Backend
