// One value of the save store as a field: read when it is constructed, written through at every change. A stored text
// that is no T is logged and reads as the default; constructing never writes. T is bool, int, std::int64_t, float or
// std::string.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Quindle {

template <class T>
class Stored {
 public:
  explicit Stored(std::string key, T defaultValue = {});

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
