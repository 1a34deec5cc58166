// How the request workers are shared among addresses: by the time that their jobs take, with a full line making room
// for an address that has used less, and a withdrawn job gone at once with what it holds.
#include "backend/http/work_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Quindle::Backend {
namespace {

using namespace std::chrono_literals;

// One worker, held by a job of its own until the test lets it go, so that the line is filled before anything runs.
class WorkQueueTest : public testing::Test {
 protected:
  void Hold(WorkQueue& queue) {
    ASSERT_TRUE(queue.Push("gate",
                           [this] {
                             std::unique_lock lock(mutex);
                             holding = true;
                             changed.notify_all();
                             changed.wait(lock, [this] { return opened; });
                           },
                           {}));
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 5s, [this] { return holding; }));
  }
  void Open() {
    const std::lock_guard lock(mutex);
    opened = true;
    changed.notify_all();
  }
  // A job of `address` that takes `time`, and notes its turn.
  std::function<void()> Job(const std::string& address, std::chrono::milliseconds time) {
    return [this, address, time] {
      std::this_thread::sleep_for(time);
      const std::lock_guard lock(mutex);
      order.push_back(address);
      changed.notify_all();
    };
  }
  bool AwaitDone(std::size_t count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 10s, [&] { return order.size() >= count; });
  }

  std::mutex mutex;
  std::condition_variable changed;
  bool holding = false;
  bool opened = false;
  std::vector<std::string> order;
};

TEST_F(WorkQueueTest, TurnsGoToTheAddressThatHasUsedTheLeastTimeNotInTurnByCount) {
  WorkQueue queue(1, 1, 100);
  Hold(queue);
  // A costly address queues first, a cheap one after it: by count they would take turns.
  for (int count = 0; count < 2; ++count) ASSERT_TRUE(queue.Push("costly", Job("costly", 200ms), {}));
  for (int count = 0; count < 20; ++count) ASSERT_TRUE(queue.Push("cheap", Job("cheap", 0ms), {}));
  Open();
  ASSERT_TRUE(AwaitDone(22));
  // The costly one's first job has used more time than all of the cheap one's together.
  const std::vector<std::string> first(order.begin(), order.begin() + 21);
  EXPECT_EQ(std::ranges::count(first, "cheap"), 20);
  EXPECT_EQ(order.front(), "costly");
}

TEST_F(WorkQueueTest, AFullLineMakesRoomForAnAddressThatHasUsedLessAndAWithdrawnJobGoesAtOnce) {
  WorkQueue queue(1, 1, 3);
  // The costly address has used time already.
  ASSERT_TRUE(queue.Push("costly", Job("costly", 50ms), {}));
  ASSERT_TRUE(AwaitDone(1));
  Hold(queue);
  int given = 0;
  std::vector<std::weak_ptr<int>> payloads;
  const auto job = [&](const std::string& address) {
    auto payload = std::make_shared<int>(0);
    payloads.push_back(payload);
    return queue.Push(address, [this, address, payload] { Job(address, 0ms)(); }, [&given] { ++given; });
  };
  for (int count = 0; count < 3; ++count) ASSERT_TRUE(job("costly"));
  // Full: the costly address gives up its newest job, at once and on this thread, with what it held.
  ASSERT_TRUE(job("cheap"));
  EXPECT_EQ(given, 1);
  EXPECT_TRUE(payloads[2].expired());
  // The costly address cannot take a place back from one that has used less.
  EXPECT_FALSE(job("costly"));
  EXPECT_EQ(queue.Waiting(), 3u);

  // A job withdrawn before a worker took it leaves the line, and what it holds is freed here.
  const std::optional<WorkQueue::Ticket> withdrawn = job("other");
  ASSERT_TRUE(withdrawn);
  EXPECT_EQ(given, 2);
  EXPECT_TRUE(payloads[1].expired());
  EXPECT_TRUE(queue.Withdraw("other", *withdrawn));
  EXPECT_TRUE(payloads.back().expired());
  EXPECT_EQ(queue.Waiting(), 2u);
  EXPECT_FALSE(queue.Withdraw("other", *withdrawn));

  Open();
  ASSERT_TRUE(AwaitDone(3));
  // What stayed is run, the address that has used less first.
  EXPECT_EQ(order, (std::vector<std::string>{"costly", "cheap", "costly"}));
}

}  // namespace
}  // namespace Quindle::Backend
