// What a request hands to a popup: values by position, each read back as the type that it was given as.
//
//   OpenPopup(eGamePopups::GENERIC_PREMIUM_REWARD, {coins, "strFreeGift", [] { ... }, nullptr});
//   const int coins = additionalData.Get<int>(0);
//
// Every kind of text is held as std::string, whatever can be called without arguments as Action, and nullptr is none.
// Pass objects as Ref<T>: a request can wait in the queue for long.
#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Quindle {

using Action = std::function<void()>;

class PopupValue {
 public:
  template <class T>
    requires(!std::is_same_v<T, PopupValue>)
  PopupValue([[maybe_unused]] T value) {
    if constexpr (std::is_null_pointer_v<T>) {
      m_value.reset();
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      m_value = std::string(std::move(value));
    } else if constexpr (std::is_invocable_v<T&>) {
      m_value = Action(std::move(value));
    } else {
      m_value = std::move(value);
    }
  }

 private:
  friend class PopupData;
  std::any m_value;
};

class PopupData {
 public:
  PopupData() = default;
  PopupData(std::initializer_list<PopupValue> values) : m_values(values) {}

  void Add(PopupValue value) { m_values.push_back(std::move(value)); }
  int Size() const { return static_cast<int>(m_values.size()); }
  bool Empty() const { return m_values.empty(); }
  // False beyond the end, and for none.
  bool Has(int index) const { return index >= 0 && index < Size() && At(index).has_value(); }

  // Null unless a T is there.
  template <class T>
  const T* Find(int index) const {
    return Has(index) ? std::any_cast<T>(&At(index)) : nullptr;
  }
  // None reads as T{}. Another type, or a position beyond the end, throws.
  template <class T>
  T Get(int index) const {
    if (const T* value = Find<T>(index)) return *value;
    RequireNone(index, typeid(T));
    return T{};
  }
  // For positions that callers may leave out.
  template <class T>
  T GetOr(int index, T fallback = {}) const {
    return Has(index) ? Get<T>(index) : fallback;
  }

 private:
  const std::any& At(int index) const { return m_values[static_cast<std::size_t>(index)].m_value; }
  void RequireNone(int index, const std::type_info& wanted) const;

  std::vector<PopupValue> m_values;
};

}  // namespace Quindle
