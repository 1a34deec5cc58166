// Weak handles. An object has one owner; everyone else holds a Ref, which reads as none once the object is gone.
// Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace Quindle {

// Tells whether an object still lives, without saying what it is.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime& other) : m_block(other.m_block) {
    if (m_block) ++m_block->users;
  }
  Lifetime(Lifetime&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
  Lifetime& operator=(Lifetime other) noexcept {
    std::swap(m_block, other.m_block);
    return *this;
  }
  ~Lifetime() {
    if (m_block && --m_block->users == 0) delete m_block;
  }

  bool Alive() const { return m_block && m_block->alive; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Object;
  struct Block {
    int users = 1;
    bool alive = true;
  };
  Block* m_block = nullptr;
};

// The base of whatever can be held by a Ref, or can own listeners, tweens and callbacks: nodes, components, and any
// plain class that derives from it.
class Object {
 public:
  Object() { m_life.m_block = new Lifetime::Block; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { EndLife(); }

  const Lifetime& Life() const { return m_life; }

 protected:
  void EndLife() { m_life.m_block->alive = false; }

 private:
  Lifetime m_life;
};

[[noreturn]] void ThrowDeadHandle();

// Converts to a plain pointer (null when none), so it tests, compares and passes like one. Dereferencing none throws,
// which ends the current hook, routine or callback with a logged error. T may be incomplete until a Ref is assigned.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_object(object) {
    if (object) m_life = object->Life();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U& object) : Ref(static_cast<T*>(&object)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : m_object(other.Get()), m_life(other.Life()) {}
  // For an interface that is no Object itself, but is implemented by one.
  Ref(T* object, Lifetime life) : m_object(object), m_life(std::move(life)) {}

  T* Get() const { return m_life.Alive() ? m_object : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!m_life.Alive()) ThrowDeadHandle();
    return m_object;
  }
  const Lifetime& Life() const { return m_life; }

 private:
  T* m_object = nullptr;
  Lifetime m_life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

// Wraps a callback so that it does nothing once its owner is gone.
template <class Function>
auto BoundTo(const Object& owner, Function function) {
  return [life = owner.Life(), function = std::move(function)](auto&&... arguments) mutable {
    if (life.Alive()) function(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace Quindle

// These let the range algorithms look for a plain pointer among handles.
template <class T>
struct std::common_type<Quindle::Ref<T>, T*> : std::type_identity<T*> {};
template <class T>
struct std::common_type<T*, Quindle::Ref<T>> : std::type_identity<T*> {};
