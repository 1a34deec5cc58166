// Connections that only read, one for each thread that reads at a time, so that readers wait neither for one another
// nor for the writer.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/storage/database.h"

namespace Quindle::Backend {

class ReaderPool {
 public:
  class Lease {
   public:
    Lease(ReaderPool& pool, std::unique_ptr<Database> reader) : m_pool(pool), m_reader(std::move(reader)) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease();

    Database& operator*() const { return *m_reader; }

   private:
    ReaderPool& m_pool;
    std::unique_ptr<Database> m_reader;
  };

  // A database in memory has no other connections: then there are no readers. `prepare` sets up each new connection
  // as the writer's is, such as with its functions.
  ReaderPool(std::string file, std::function<void(Database&)> prepare)
      : m_file(std::move(file)), m_prepare(std::move(prepare)) {}

  bool HasReaders() const { return m_file != ":memory:" && !m_file.empty(); }
  // None when no connection can be opened, as when the process is out of descriptors: the writer then serves.
  std::optional<Lease> Acquire();

 private:
  const std::string m_file;
  const std::function<void(Database&)> m_prepare;
  std::mutex m_mutex;
  std::vector<std::unique_ptr<Database>> m_idle;
};

}  // namespace Quindle::Backend
