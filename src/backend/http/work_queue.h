// The threads that handle requests, shared between network addresses by the time that their jobs take, not by their
// count: the next turn goes to the address that has used the least time of late, an address holds no more than its
// share of the threads at once, and when the line is full an address that has used more time than a newcomer gives up
// its newest waiting job for it. One address cannot keep the others waiting however much, or however costly, it
// sends.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace Quindle::Backend {

class WorkQueue {
 public:
  using Clock = std::chrono::steady_clock;
  using Ticket = std::uint64_t;

  // `perAddress` threads at most work for one address; `waiting` jobs at most wait in all.
  WorkQueue(int threads, int perAddress, std::size_t waiting);
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;
  // Ends the jobs under way, and drops the waiting ones unrun.
  ~WorkQueue();

  // Queues `job` for `address`; none, and nothing is kept, when the line is full of jobs of addresses that have used
  // no more time. A job that gives up its place for another is dropped: `given` is called on the caller's thread, and
  // the job is destroyed there.
  std::optional<Ticket> Push(const std::string& address, std::function<void()> job, std::function<void()> given);
  // Takes the job out of the line, on the caller's thread, if no worker has begun it: false when one has.
  bool Withdraw(const std::string& address, Ticket ticket);
  // Jobs waiting now.
  std::size_t Waiting() const;

 private:
  struct Job {
    Ticket ticket;
    std::function<void()> run;
    std::function<void()> given;
  };
  // Where the address's next job starts among the turns; at the same start, the address that has used less goes first,
  // then the job that came first.
  using Turn = std::tuple<Clock::duration, Clock::duration, Ticket, std::string>;
  struct Line {
    std::deque<Job> waiting;
    int working = 0;
    // The virtual time at which what it has used ends.
    Clock::duration finish{};
    std::optional<std::set<Turn>::iterator> turn;
    std::optional<std::set<std::pair<Clock::duration, std::string>>::iterator> backlog;
  };

  void Work();
  // Puts the line back among the turns and the backlog as it now stands. Called with the mutex held.
  void Place(const std::string& address, Line& line);
  void Unplace(Line& line);
  // Forgets the lines with nothing waiting or working that have used no more than the present virtual time.
  void Forget();

  const int m_perAddress;
  const std::size_t m_maxWaiting;
  mutable std::mutex m_mutex;
  std::condition_variable m_ready;
  bool m_stopping = false;
  std::size_t m_waiting = 0;
  Ticket m_tickets = 0;
  // Where the turns stand: the start of the last job begun.
  Clock::duration m_virtual{};
  std::size_t m_forgetAt = 64;
  std::map<std::string, Line> m_lines;
  // The addresses that may take a thread, by the virtual time at which their next job starts, then in order of
  // arrival.
  std::set<Turn> m_turns;
  // The addresses with jobs waiting, by what they have used: the last gives up a job when the line is full.
  std::set<std::pair<Clock::duration, std::string>> m_backlog;
  std::vector<std::thread> m_threads;
};

}  // namespace Quindle::Backend
