// The one connection that writes, shared by every thread. Work that arrives while a commit is under way waits for the
// next, which takes all of it: each piece of work is a savepoint of one transaction, so that one flush to disk serves
// many requests. Nobody learns the outcome before the commit that holds it is on disk.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "backend/storage/database.h"

namespace Quindle::Backend {

class GroupWriter {
 public:
  enum class Outcome {
    Kept,
    // The work asked for it, or threw.
    RolledBack,
    // The commit failed, or the database ended the transaction; nothing of the work is kept.
    Lost,
  };

  // Returns whether what it wrote is to be kept; one that throws keeps nothing.
  using Work = std::function<bool(Database&)>;

  explicit GroupWriter(Database& database) : m_database(database) {}

  // Waits until the work has been done and its commit is on disk, or has failed.
  Outcome Run(const Work& work);
  // Runs the task between two groups, with no transaction open: for what cannot be done inside one. What it throws
  // is thrown on.
  void RunBetweenGroups(const std::function<void(Database&)>& task);

 private:
  struct Job {
    const Work* work;
    Outcome outcome = Outcome::RolledBack;
    bool done = false;
  };

  void RunGroup(const std::vector<Job*>& group);

  Database& m_database;
  std::mutex m_mutex;
  std::condition_variable m_finished;
  std::vector<Job*> m_waiting;
  bool m_writing = false;
};

}  // namespace Quindle::Backend
