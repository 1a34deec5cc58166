// The hash pool counts a hash as running only until its caller is woken, so that a batch's next hash finds its place.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "backend/storage/hash_pool.h"

namespace Quindle::Backend {
namespace {

// As many callers as the pool has places, each asking again as soon as it is answered: none is ever refused, since
// no more than the places are ever asked for at once.
TEST(HashPool, CallersAsManyAsItsPlacesAreNeverRefused) {
  struct Case {
    int threads;
    int waiting;
  };
  for (const Case shape : {Case{1, 0}, Case{1, 1}, Case{2, 2}}) {
    SCOPED_TRACE(std::to_string(shape.threads) + " threads, " + std::to_string(shape.waiting) + " waiting");
    HashPool pool(shape.threads, shape.waiting, HashCost::Minimal);
    constexpr int HASHES_EACH = 150;
    const int callers = pool.Capacity();
    std::atomic<int> refused = 0;
    std::latch start(callers);
    std::vector<std::thread> threads;
    for (int caller = 0; caller < callers; ++caller) {
      threads.emplace_back([&, caller] {
        start.arrive_and_wait();
        for (int index = 0; index < HASHES_EACH; ++index) {
          HashResults results;
          const std::string password = std::to_string(caller) + " " + std::to_string(index);
          if (!pool.Run({password, std::nullopt}, results)) {
            ++refused;
          } else {
            EXPECT_EQ(results.hashes.count(password), 1u);
          }
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(refused, 0);
  }
}

}  // namespace
}  // namespace Quindle::Backend
