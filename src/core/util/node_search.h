// Searches through the scene tree. All of them see inactive nodes, and give none when nothing is found.
#pragma once

#include <string_view>

#include "platform/scene/node.h"

namespace Quindle {

namespace Util {

// Depth first, in child order.
inline Ref<Node> FindInDecendents(std::string_view name, const Node& parent) { return parent.FindDescendant(name); }
// The same, beginning with the node itself.
Ref<Node> Find(std::string_view name, Node& searchStart);
Ref<Node> FindInScene(std::string_view scene, std::string_view objectName);

// On the nearest ancestor; the node itself is not examined.
template <class T>
Ref<T> GetComponentInParent(const Node& node) {
  return node.Parent() ? node.Parent()->GetInParents<T>() : Ref<T>();
}

// Among the node and its siblings, then among its parent and the parent's siblings, and so on upward.
template <class T>
Ref<T> GetComponentInUpTree(const Node& node) {
  for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) {
    for (const Node* child : parent->Children()) {
      if (Ref<T> found = child->Get<T>()) return found;
    }
  }
  return {};
}

}  // namespace Util

namespace Utility {

// Unlike FindInDecendents, it prefers a direct child to anything below an earlier one.
Ref<Node> FindChild(const Node& node, std::string_view name);

}  // namespace Utility
}  // namespace Quindle
