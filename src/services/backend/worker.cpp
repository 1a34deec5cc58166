/*
 * Run holds the mutex only to take the next piece, so Post can queue more, even from inside a
 * piece, while one runs.
 */
#include "services/backend/worker.h"

namespace Quindle {

// m_thread, declared last, is destroyed and joined first, while the queue and mutex still exist.
Worker::~Worker() {
  m_thread.request_stop();
  m_wake.notify_all();
}

void Worker::Post(std::function<void()> work) {
  {
    const std::scoped_lock lock(m_mutex);
    m_work.push_back(std::move(work));
    if (!m_thread.joinable()) m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  }
  m_wake.notify_one();
}

void Worker::Run(const std::stop_token& stop) {
  std::unique_lock lock(m_mutex);
  while (m_wake.wait(lock, stop, [this] { return !m_work.empty(); }) && !stop.stop_requested()) {
    std::function<void()> work = std::move(m_work.front());
    m_work.pop_front();
    lock.unlock();
    work();
    // Whatever the work held goes here, not under the lock.
    work = nullptr;
    lock.lock();
  }
}

}  // namespace Quindle
