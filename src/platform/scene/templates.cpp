/*
 * Keeps layouts by path in a per-launch table and builds nodes with them. Both overloads that take
 * a path wrap the lookup in a layout of their own and pass it to the third, which calls
 * Node::Build. The lookup thus happens on a node that already exists, which is why an unknown path
 * still gives one.
 */
#include "platform/scene/templates.h"

#include <map>

#include "platform/base/launch.h"
#include "platform/base/log.h"

namespace Quindle {
namespace {

struct Registry {
  std::map<std::string, Layout, std::less<>> layouts;
};

void LayOut(std::string_view path, Node& root) {
  const auto& layouts = PerLaunch<Registry>().layouts;
  const auto found = layouts.find(path);
  if (found == layouts.end()) return Log::Error("Missing template \"{}\"", path);
  found->second(root);
}

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string_view LastName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

void Templates::Register(std::string path, Layout layout) {
  PerLaunch<Registry>().layouts[std::move(path)] = std::move(layout);
}

bool Templates::Has(std::string_view path) { return PerLaunch<Registry>().layouts.contains(path); }

Node& Instantiate(std::string_view path, Node* parent) {
  return Instantiate(LastName(path), [path](Node& root) { LayOut(path, root); }, parent);
}

Node& Instantiate(std::string_view path, Vec2 position, Node* parent) {
  const auto placed = [path, position](Node& root) {
    LayOut(path, root);
    // Comes after the layout, so it overrides a position that the layout sets.
    root.SetPosition(position);
  };
  return Instantiate(LastName(path), placed, parent);
}

Node& Instantiate(std::string_view name, const Layout& layout, Node* parent) {
  return Node::Build(std::string(name) + "(Clone)", parent, layout);
}

}  // namespace Quindle
