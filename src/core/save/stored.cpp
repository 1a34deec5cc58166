/*
 * Loads a typed value from the store at construction, falling back to a default, and sends each
 * new value back through Set. The Read and Write overloads choose the store's call by the value's
 * type.
 */
#include "core/save/stored.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "core/save/custom_data_manager.h"
#include "platform/base/log.h"

namespace Quindle {
namespace {

using Store = CustomDataManager;

bool Read(const Store& store, const std::string& key, bool fallback) { return store.GetInt(key, fallback) != 0; }
int Read(const Store& store, const std::string& key, int fallback) { return store.GetInt(key, fallback); }
float Read(const Store& store, const std::string& key, float fallback) { return store.GetFloat(key, fallback); }
std::int64_t Read(const Store& store, const std::string& key, std::int64_t fallback) {
  return store.GetLong(key, fallback);
}
std::string Read(const Store& store, const std::string& key, const std::string& fallback) {
  return store.GetString(key, fallback);
}

// A bool lands here as well, by promotion, and is saved as 1 or 0.
void Write(Store& store, const std::string& key, int value) { store.SetInt(key, value); }
void Write(Store& store, const std::string& key, float value) { store.SetFloat(key, value); }
void Write(Store& store, const std::string& key, std::int64_t value) { store.SetLong(key, value); }
void Write(Store& store, const std::string& key, const std::string& value) { store.SetString(key, value); }

template <class T>
bool IsWithin(const T& value, const typename Stored<T>::Range& range) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    // NaN would fail the comparisons alone; the finite test also refuses an infinity that an
    // unbounded range would let in.
    return std::isfinite(value) && range.least <= value && value <= range.most;
  } else {
    return range.least <= value && value <= range.most;
  }
}

}  // namespace

template <class T>
Stored<T>::Stored(std::string key, T defaultValue, Range range)
    : m_key(std::move(key)), m_value(std::move(defaultValue)) {
  try {
    const auto store = Store::Instance();
    // Without a store the default stands and nothing is reported.
    if (!store) return;
    T stored = Read(*store, m_key, m_value);
    if (IsWithin(stored, range)) {
      m_value = std::move(stored);
    } else {
      Log::Warning("The saved \"{}\" is {}, which cannot be; its default is used", m_key, stored);
    }
  } catch (const std::invalid_argument& error) {
    Log::Warning("{}; its default is used", error.what());
  }
}

// The range is checked on loading only, so keeping to it is up to the caller.
template <class T>
void Stored<T>::Set(T value) {
  m_value = std::move(value);
  if (const auto store = Store::Instance()) Write(*store, m_key, m_value);
}

// The member definitions live in this file, so a further type needs a line here, and Read and
// Write overloads that fit it.
template class Stored<bool>;
template class Stored<int>;
template class Stored<std::int64_t>;
template class Stored<float>;
template class Stored<std::string>;

}  // namespace Quindle
