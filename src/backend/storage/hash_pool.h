// Password hashing, on threads of its own, so that no lock is held while it runs and a request that needs no hash never
// waits for one. A handler asks its `Request` for a hash; the first time, the request is abandoned with `HashNeeded`,
// the hash is made here, and the request is handled again with the result at hand.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/storage/secrets.h"

namespace Quindle::Backend {

// A hash to make, or with `storedHash`, a password to check against one.
struct HashNeeded {
  std::string password;
  std::optional<std::string> storedHash;
};

// What the pool has worked out for one request.
struct HashResults {
  std::map<std::string, std::string> hashes;
  std::map<std::pair<std::string, std::string>, bool> checks;
};

class HashPool {
 public:
  // At most `threads` hashes at once, and `waiting` more in line.
  HashPool(int threads, int waiting, HashCost cost);
  HashPool(const HashPool&) = delete;
  HashPool& operator=(const HashPool&) = delete;
  ~HashPool();

  // The hashes made and waiting at once, at most.
  int Capacity() const { return static_cast<int>(m_capacity); }
  // Waits for the work and adds it to `results`; false at once, doing nothing, when the line is full. Once it has
  // returned, the work no longer counts as running, so that the caller's next hash finds its place free.
  bool Run(const HashNeeded& work, HashResults& results);

 private:
  // One caller's hash, from the line to its answer; it lives on the caller's stack.
  struct Job {
    const HashNeeded& work;
    HashResults& results;
    std::condition_variable finished;
    bool done = false;
    std::exception_ptr failure = {};
  };

  void Work();
  void Make(Job& job) const;

  const HashCost m_cost;
  const std::size_t m_capacity;
  std::mutex m_mutex;
  std::condition_variable m_arrived;
  std::deque<Job*> m_line;
  std::size_t m_running = 0;
  bool m_stopping = false;
  std::vector<std::thread> m_threads;
};

}  // namespace Quindle::Backend
