/*
 * Looks nodes up by exact name, below a node or through the roots of a scene.
 */
#include "core/util/node_search.h"

#include "platform/scene/scenes.h"

namespace Quindle {

Ref<Node> Util::Find(std::string_view name, Node& searchStart) {
  return searchStart.Name() == name ? Ref<Node>(searchStart) : FindInDecendents(name, searchStart);
}

Ref<Node> Util::FindInScene(std::string_view scene, std::string_view objectName) {
  for (Node* root : Scenes::Roots()) {
    if (Scenes::Of(*root) != scene) continue;
    // A scene may have several roots; a miss goes on to the next.
    if (Ref<Node> found = Find(objectName, *root)) return found;
  }
  return {};
}

Ref<Node> Utility::FindChild(const Node& node, std::string_view name) {
  for (Node* child : node.Children()) {
    if (child->Name() == name) return child;
  }
  // Runs only after the direct children have missed: with children A, holding an X, and X, the
  // direct X is found.
  for (const Node* child : node.Children()) {
    if (Ref<Node> found = FindChild(*child, name)) return found;
  }
  return {};
}

}  // namespace Quindle
