/*
 * Hands work from any thread to whoever calls Drain. The launch owns the queue and handles refer
 * to it weakly, so a late post finds nothing and is dropped. GetHandle uses per-launch state and
 * so belongs on the main thread.
 */
#include "platform/base/main_thread.h"

#include <mutex>
#include <vector>

#include "platform/base/launch.h"
#include "platform/base/log.h"

namespace Quindle {

struct MainThread::Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

namespace {

struct QueueOwner {
  std::shared_ptr<MainThread::Queue> queue = std::make_shared<MainThread::Queue>();
};

}  // namespace

void MainThread::Handle::Post(std::function<void()> work) const {
  if (const auto queue = m_queue.lock()) {
    std::scoped_lock lock(queue->mutex);
    queue->work.push_back(std::move(work));
  }
}

void MainThread::Post(std::function<void()> work) { GetHandle().Post(std::move(work)); }

MainThread::Handle MainThread::GetHandle() {
  Handle handle;
  handle.m_queue = PerLaunch<QueueOwner>().queue;
  return handle;
}

void MainThread::Drain() {
  Queue& queue = *PerLaunch<QueueOwner>().queue;
  std::vector<std::function<void()>> due;
  {
    std::scoped_lock lock(queue.mutex);
    // Swapping frees the lock before the work runs; work that posts more neither deadlocks nor
    // extends this round.
    due.swap(queue.work);
  }
  for (auto& work : due) Guarded("Service answer", work);
}

}  // namespace Quindle
