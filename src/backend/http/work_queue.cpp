#include "backend/http/work_queue.h"

#include <algorithm>
#include <exception>

#include "platform/base/log.h"

namespace Quindle::Backend {
namespace {

// What an address has used counts at most this far ahead of where the turns stand: its costly past beyond is
// forgotten. A bound much below what costly requests take would let those that have waited longest go first again,
// as in turns by count.
constexpr WorkQueue::Clock::duration MOST_AHEAD = std::chrono::seconds(1);

}  // namespace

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

std::optional<WorkQueue::Ticket> WorkQueue::Push(const std::string& address, std::function<void()> job,
                                                 std::function<void()> given) {
  std::optional<Job> displaced;
  Ticket ticket = 0;
  {
    const std::lock_guard lock(m_mutex);
    if (m_stopping) return std::nullopt;
    const auto found = m_lines.find(address);
    const Clock::duration start =
        std::max(found == m_lines.end() ? Clock::duration{} : found->second.finish, m_virtual);
    if (m_waiting >= m_maxWaiting) {
      // The address that has used the most gives up its newest job, if it has used more than this one's.
      if (m_backlog.empty() || m_backlog.rbegin()->first <= start) return std::nullopt;
      const std::string costly = m_backlog.rbegin()->second;
      Line& line = m_lines.at(costly);
      Unplace(line);
      displaced = std::move(line.waiting.back());
      line.waiting.pop_back();
      --m_waiting;
      Place(costly, line);
    }
    Line& line = m_lines[address];
    ticket = ++m_tickets;
    Unplace(line);
    line.waiting.push_back(Job{ticket, std::move(job), std::move(given)});
    ++m_waiting;
    Place(address, line);
  }
  m_ready.notify_one();
  if (displaced && displaced->given) displaced->given();
  return ticket;
}

bool WorkQueue::Withdraw(const std::string& address, Ticket ticket) {
  std::optional<Job> withdrawn;
  {
    const std::lock_guard lock(m_mutex);
    const auto found = m_lines.find(address);
    if (found == m_lines.end()) return false;
    Line& line = found->second;
    const auto job = std::ranges::find(line.waiting, ticket, &Job::ticket);
    if (job == line.waiting.end()) return false;
    Unplace(line);
    withdrawn = std::move(*job);
    line.waiting.erase(job);
    --m_waiting;
    Place(address, line);
  }
  // Its payload goes here, outside the lock.
  return true;
}

std::size_t WorkQueue::Waiting() const {
  const std::lock_guard lock(m_mutex);
  return m_waiting;
}

void WorkQueue::Place(const std::string& address, Line& line) {
  if (line.waiting.empty()) return;
  line.backlog = m_backlog.emplace(line.finish, address).first;
  if (line.working < m_perAddress) {
    line.turn =
        m_turns.emplace(std::max(line.finish, m_virtual), line.finish, line.waiting.front().ticket, address).first;
  }
}

void WorkQueue::Unplace(Line& line) {
  if (line.turn) m_turns.erase(*std::exchange(line.turn, std::nullopt));
  if (line.backlog) m_backlog.erase(*std::exchange(line.backlog, std::nullopt));
}

void WorkQueue::Forget() {
  if (m_lines.size() < m_forgetAt) return;
  std::erase_if(m_lines, [this](const auto& entry) {
    const Line& line = entry.second;
    return line.waiting.empty() && line.working == 0 && line.finish <= m_virtual;
  });
  m_forgetAt = std::max<std::size_t>(64, 2 * m_lines.size());
}

void WorkQueue::Work() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_ready.wait(lock, [this] { return m_stopping || !m_turns.empty(); });
    if (m_stopping) return;
    const auto [start, used, first, address] = *m_turns.begin();
    Line& taken = m_lines.at(address);
    Unplace(taken);
    m_virtual = std::max(m_virtual, start);
    taken.finish = std::max(taken.finish, m_virtual);
    std::function<void()> job = std::move(taken.waiting.front().run);
    taken.waiting.pop_front();
    --m_waiting;
    ++taken.working;
    Place(address, taken);

    lock.unlock();
    const Clock::time_point begun = Clock::now();
    try {
      job();
      job = nullptr;
    } catch (const std::exception& failure) {
      // A job answers its own failures; whatever comes this far must not end the thread, nor the process.
      Log::Error("A request's job failed: {}", failure.what());
      job = nullptr;
    }
    const Clock::duration took = Clock::now() - begun;
    lock.lock();

    Line& line = m_lines.at(address);
    Unplace(line);
    --line.working;
    line.finish = std::min(line.finish + took, m_virtual + MOST_AHEAD);
    Place(address, line);
    if (line.turn) m_ready.notify_one();
    Forget();
  }
}

}  // namespace Quindle::Backend
