// The base of a component of which one copy lives at a time.
//
//   class ServerTime : public Singleton<ServerTime> {
//     void OnCreate() override {
//       if (!ClaimInstance()) return;
//       GetNode().KeepAlive();
//     }
//   };
#pragma once

#include <string>

#include "platform/scene/node.h"

namespace Quindle {

template <class Self, class Base = Component>
class Singleton : public Base {
 public:
  // None before the first copy is created and after it is gone.
  static Ref<Self> Instance() { return s_instance; }

  // The live copy; if there is none, makes one on a kept-alive node of that name.
  static Self& EnsureInstance(std::string nodeName) {
    if (!s_instance) {
      Node::Build(std::move(nodeName), nullptr, [](Node& node) {
        node.KeepAlive();
        s_instance = node.Add<Self>();
      });
    }
    return *s_instance;
  }

 protected:
  using Base::Base;

  // The first copy wins: a later one has its node destroyed, gets no further hooks but OnDestroy, and is told false.
  bool ClaimInstance() {
    if (s_instance && !IsInstance()) {
      this->GetNode().SetActive(false).Destroy();
      return false;
    }
    TakeOverInstance();
    return true;
  }
  // The newest copy wins.
  void TakeOverInstance() { s_instance = static_cast<Self*>(this); }
  bool IsInstance() const { return s_instance.Get() == this; }

 private:
  static inline Ref<Self> s_instance;
};

}  // namespace Quindle
