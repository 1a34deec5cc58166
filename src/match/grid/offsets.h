// A short constant list of offsets, for tables whose rows differ in length.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "match/grid/coord.h"

namespace Quindle {

template <size_t CAPACITY>
class Offsets {
 public:
  constexpr Offsets(std::initializer_list<Coord> offsets) : m_size(offsets.size()) {
    std::ranges::copy(offsets, m_offsets.begin());
  }

  constexpr const Coord* begin() const { return m_offsets.data(); }
  constexpr const Coord* end() const { return m_offsets.data() + m_size; }
  constexpr Coord front() const { return m_offsets.front(); }

 private:
  std::array<Coord, CAPACITY> m_offsets{};
  size_t m_size;
};

}  // namespace Quindle
