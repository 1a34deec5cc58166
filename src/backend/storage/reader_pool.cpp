#include "backend/storage/reader_pool.h"

namespace Quindle::Backend {

ReaderPool::Lease::~Lease() {
  const std::lock_guard lock(m_pool.m_mutex);
  m_pool.m_idle.push_back(std::move(m_reader));
}

ReaderPool::Lease ReaderPool::Acquire() {
  {
    const std::lock_guard lock(m_mutex);
    if (!m_idle.empty()) {
      std::unique_ptr<Database> reader = std::move(m_idle.back());
      m_idle.pop_back();
      return {*this, std::move(reader)};
    }
  }
  return {*this, std::make_unique<Database>(Database::Reader(m_file))};
}

}  // namespace Quindle::Backend
