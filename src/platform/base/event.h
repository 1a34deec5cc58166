// An announcement with any number of listeners, called in the order of adding. A listener belongs to an Object and
// ends with it. While the event is being raised, listeners may be added (they hear the next one) or removed (they are
// not called), and the event itself may be destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/ref.h"

namespace Quindle {
namespace Detail {

// What every Event shares, compiled once.
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;
  ~ListenerList();

  // Removes every listener of that owner.
  void Remove(const Object& owner);
  void Clear();
  bool Has(const Object& owner) const;
  bool Empty() const;

 protected:
  void Append(const Object& owner, std::function<void(void*)> call);
  void CallAll(void* arguments) const;

 private:
  struct Listener;
  std::vector<std::shared_ptr<Listener>> m_listeners;
};

}  // namespace Detail

template <class... Args>
class Event : public Detail::ListenerList {
 public:
  // The listener takes the event's arguments, or none.
  template <class Function>
    requires(!std::is_member_function_pointer_v<Function>)
  void Add(const Object& owner, Function listener) {
    Append(owner, [listener = std::move(listener)]([[maybe_unused]] void* arguments) mutable {
      if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Function&, Args&...>) {
        std::apply(listener, *static_cast<std::tuple<Args&...>*>(arguments));
      } else {
        listener();
      }
    });
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Add(Owner& owner, Method method) {
    if constexpr (std::is_invocable_v<Method, Owner&, Args&...>) {
      Add(owner, [&owner, method](Args&... args) { (owner.*method)(args...); });
    } else {
      Add(owner, [&owner, method] { (owner.*method)(); });
    }
  }

  void Raise(Args... args) const {
    std::tuple<Args&...> arguments(args...);
    CallAll(&arguments);
  }
};

}  // namespace Quindle
