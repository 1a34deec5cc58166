// One value of the save store as a field: read when it is constructed, written through at every change. A stored text
// that is no T, or a number outside the value's range, is a damaged entry: it is logged with its key and reads as the
// default. Constructing never writes. T is bool, int, std::int64_t, float or std::string.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace Quindle {

template <class T>
class Stored {
 public:
  // Both ends included; only numbers have one.
  struct Range {
    T least = std::numeric_limits<T>::lowest();
    T most = std::numeric_limits<T>::max();
  };

  explicit Stored(std::string key, T defaultValue = {}, Range range = {});

  const T& Get() const { return m_value; }
  void Set(T value);

 private:
  std::string m_key;
  T m_value;
};

extern template class Stored<bool>;
extern template class Stored<int>;
extern template class Stored<std::int64_t>;
extern template class Stored<float>;
extern template class Stored<std::string>;

}  // namespace Quindle
