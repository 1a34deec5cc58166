/*
 * Lends out an idle connection or opens another, and takes it back when the lease ends, so the
 * pool must outlive its leases.
 */
#include "backend/storage/reader_pool.h"

namespace Quindle::Backend {

ReaderPool::Lease::~Lease() {
  const std::lock_guard lock(m_pool.m_mutex);
  m_pool.m_idle.push_back(std::move(m_reader));
}

std::optional<ReaderPool::Lease> ReaderPool::Acquire() {
  std::unique_ptr<Database> reader;
  {
    const std::lock_guard lock(m_mutex);
    if (!m_idle.empty()) {
      reader = std::move(m_idle.back());
      m_idle.pop_back();
    }
  }
  try {
    // Outside the lock, so that opening a file holds up nobody else.
    if (!reader) {
      reader = std::make_unique<Database>(Database::Reader(m_file));
      if (m_prepare) m_prepare(*reader);
    }
  } catch (const DatabaseFailure&) {
    return std::nullopt;
  }
  return std::optional<Lease>(std::in_place, *this, std::move(reader));
}

}  // namespace Quindle::Backend
