// The queue through which services answer: work posted during one frame runs at the start of a later one, once, in
// the order of posting.
#pragma once

#include <functional>
#include <memory>

namespace Quindle {

class MainThread {
 public:
  struct Queue;

  // May be copied to, and used on, any thread. Work posted after its launch has ended is dropped.
  class Handle {
   public:
    void Post(std::function<void()> work) const;

   private:
    friend class MainThread;
    std::weak_ptr<Queue> m_queue;
  };

  static void Post(std::function<void()> work);
  static Handle GetHandle();
  // Runs what was posted before this call. The engine calls it as a frame begins.
  static void Drain();
};

}  // namespace Quindle
