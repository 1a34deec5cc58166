// State that lasts for one launch of the game. The Launch (a part of the Engine) owns all of it, so destroying that
// and making another gives a fresh start in the same process. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/base/ref.h"

namespace Quindle {

// At most one exists at a time. It destroys what it owns in the reverse order of making.
class Launch {
 public:
  Launch();
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;
  ~Launch();

  static bool Exists();
  // Throws when there is no launch.
  static void AtEnd(void (*cleanUp)());

 private:
  std::vector<void (*)()> m_cleanUps;
};

namespace Detail {

template <class T>
inline T* perLaunch = nullptr;
template <class Interface>
inline Interface* service = nullptr;

[[noreturn]] void ThrowMissingService(const std::type_info& type);

}  // namespace Detail

// Destroys this launch's T; the next PerLaunch<T>() makes a new one.
template <class T>
void ResetPerLaunch() {
  delete std::exchange(Detail::perLaunch<T>, nullptr);
}

// This launch's T, made on first use.
template <class T>
T& PerLaunch() {
  if (!Detail::perLaunch<T>) {
    std::unique_ptr<T> made(new T());
    Launch::AtEnd(&ResetPerLaunch<T>);
    Detail::perLaunch<T> = made.release();
  }
  return *Detail::perLaunch<T>;
}

// Installs the implementation of an outside service, in place of any earlier one.
template <class Interface>
Interface& Provide(std::unique_ptr<Interface> implementation) {
  Launch::AtEnd([] { delete std::exchange(Detail::service<Interface>, nullptr); });
  delete std::exchange(Detail::service<Interface>, implementation.release());
  return *Detail::service<Interface>;
}

template <class Interface>
Interface* FindService() {
  return Detail::service<Interface>;
}

// Throws when nothing provides it.
template <class Interface>
Interface& Service() {
  if (!Detail::service<Interface>) Detail::ThrowMissingService(typeid(Interface));
  return *Detail::service<Interface>;
}

// How a lower folder calls a higher one: it declares an interface, and an Object of the higher folder takes the role.
// The newest taker holds it until it dies.
template <class Interface>
class Role {
 public:
  template <class Taker>
  static void Take(Taker& taker) {
    s_holder = Ref<Interface>(&taker, taker.Life());
  }
  // None while nobody holds the role.
  static const Ref<Interface>& Get() { return s_holder; }

 private:
  static inline Ref<Interface> s_holder;
};

}  // namespace Quindle
