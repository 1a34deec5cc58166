// So many of one thing.
#pragma once

namespace Quindle {

template <class T>
struct ItemCountTuple {
  T Item{};
  int Count = 0;

  bool operator==(const ItemCountTuple&) const = default;
};

}  // namespace Quindle
