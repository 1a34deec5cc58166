// A template held as a value: a layout and the name of its instances. The empty one stands for "no template".
#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/scene/templates.h"

namespace Quindle {

struct Prefab {
  std::string name;
  Layout layout;

  explicit operator bool() const { return static_cast<bool>(layout); }
  // The instance is named "Name(Clone)".
  Node& Instantiate(Node* parent = nullptr) const { return Quindle::Instantiate(name, layout, parent); }
  // Outside the board, as effects are; it is in place before its hooks run.
  Node& InstantiateAt(Vec2 world) const {
    return Quindle::Instantiate(name, [&](Node& root) {
      layout(root);
      root.SetPosition(world);
    });
  }
};

}  // namespace Quindle
