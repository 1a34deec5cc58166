/*
 * Groups work from many threads into shared transactions, without a thread of its own. A caller
 * puts a job from its own stack in line; whoever finds `m_writing` unset sets it, takes the front
 * of the line and runs that group for everybody in it. The flag, not the mutex, guards the
 * connection while a group runs, so new jobs can line up meanwhile.
 */
#include "backend/storage/group_writer.h"

#include <algorithm>

namespace Quindle::Backend {
namespace {

// So that one slow group does not keep the rest of the line waiting behind it for long.
constexpr std::size_t MAX_GROUP = 64;

}  // namespace

GroupWriter::Outcome GroupWriter::Run(const Work& work) {
  Job job{&work};
  std::unique_lock lock(m_mutex);
  m_waiting.push_back(&job);
  // The group a caller runs need not hold its own job: as the 70th in line it runs the first 64,
  // then goes round again.
  while (!job.done) {
    if (m_writing) {
      m_finished.wait(lock);
      continue;
    }
    m_writing = true;
    const std::size_t count = std::min(m_waiting.size(), MAX_GROUP);
    const std::vector<Job*> group(m_waiting.begin(), m_waiting.begin() + static_cast<std::ptrdiff_t>(count));
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<std::ptrdiff_t>(count));
    lock.unlock();
    RunGroup(group);
    lock.lock();
    m_writing = false;
    // Set only after the commit was tried, and under the lock: a job is gone once its caller wakes
    // and returns.
    for (Job* finished : group) finished->done = true;
    m_finished.notify_all();
  }
  return job.outcome;
}

void GroupWriter::RunBetweenGroups(const std::function<void(Database&)>& task) {
  std::unique_lock lock(m_mutex);
  m_finished.wait(lock, [&] { return !m_writing; });
  m_writing = true;
  lock.unlock();
  const auto release = [&] {
    lock.lock();
    m_writing = false;
    m_finished.notify_all();
  };
  try {
    task(m_database);
  } catch (...) {
    release();
    throw;
  }
  release();
}

void GroupWriter::RunGroup(const std::vector<Job*>& group) {
  Database& db = m_database;
  // The jobs whose work the open transaction holds.
  std::vector<Job*> held;
  const auto loseHeld = [&] {
    for (Job* job : held) job->outcome = Outcome::Lost;
    held.clear();
    try {
      if (db.InTransaction()) db.Execute("ROLLBACK");
    } catch (const DatabaseFailure&) {
      // SQLite has rolled back already.
    }
  };

  for (Job* job : group) {
    try {
      if (!db.InTransaction()) db.Execute("BEGIN IMMEDIATE");
      db.Execute("SAVEPOINT request");
    } catch (const DatabaseFailure&) {
      // This job is lost too, with those already held; the next one begins a new transaction.
      held.push_back(job);
      loseHeld();
      continue;
    }
    bool keep = false;
    try {
      keep = (*job->work)(db);
    } catch (...) {
      keep = false;
    }
    held.push_back(job);
    job->outcome = keep ? Outcome::Kept : Outcome::RolledBack;
    try {
      // A failure inside the work can end the whole transaction, and with it the savepoints of
      // earlier jobs, so all that are held are lost.
      if (!db.InTransaction()) throw DatabaseFailure("the transaction ended", 0);
      // `ROLLBACK TO` undoes the work but leaves the savepoint open, so the release follows in
      // both cases.
      if (!keep) db.Execute("ROLLBACK TO request");
      db.Execute("RELEASE request");
    } catch (const DatabaseFailure&) {
      loseHeld();
    }
  }
  if (held.empty()) return;
  try {
    db.Execute("COMMIT");
  } catch (const DatabaseFailure&) {
    loseHeld();
  }
}

}  // namespace Quindle::Backend
