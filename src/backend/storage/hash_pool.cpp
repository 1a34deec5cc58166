/*
 * A fixed set of threads takes hashes from the front of one line while each caller sleeps on its
 * own job's condition. The mutex guards the line, the running count and the jobs' answers, and is
 * released while a hash is made.
 */
#include "backend/storage/hash_pool.h"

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
  Job job{work, results};
  std::unique_lock lock(m_mutex);
  // What is running counts too: a full line means the threads are busy.
  if (m_line.size() + m_running >= m_capacity) return false;
  m_line.push_back(&job);
  m_arrived.notify_one();
  job.finished.wait(lock, [&job] { return job.done; });
  if (job.failure) std::rethrow_exception(job.failure);
  return true;
}

void HashPool::Make(Job& job) const {
  if (job.work.storedHash) {
    const bool matches = VerifyPassword(job.work.password, *job.work.storedHash);
    job.results.checks[{job.work.password, *job.work.storedHash}] = matches;
  } else {
    job.results.hashes[job.work.password] = HashPassword(job.work.password, m_cost);
  }
}

void HashPool::Work() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_arrived.wait(lock, [this] { return m_stopping || !m_line.empty(); });
    // Reached with an empty line only when stopping, so jobs still in line are finished before the
    // threads end.
    if (m_line.empty()) return;
    Job& job = *m_line.front();
    m_line.pop_front();
    ++m_running;
    lock.unlock();
    std::exception_ptr failure;
    try {
      Make(job);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    // In the same hold as the caller's wake-up: once it runs again, this hash is no longer counted.
    --m_running;
    job.failure = failure;
    job.done = true;
    // Notified under the lock, since the job and its condition vanish from the caller's stack once
    // it sees `done`.
    job.finished.notify_one();
  }
}

}  // namespace Quindle::Backend
