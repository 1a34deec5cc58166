// Scenes: named sets of root nodes. Loads and unloads take effect after the current frame's end-of-frame routines,
// in the order of asking.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace Quindle {

// A single load first unloads every scene, leaving only kept-alive nodes, and becomes the active scene.
enum class LoadMode { Single, Additive };

// Follows a load or an unload. An empty one counts as done.
class SceneOperation {
 public:
  struct State {
    float progress = 0;
    bool allowActivation = true;
    bool becomesActive = false;
  };

  SceneOperation() = default;
  explicit SceneOperation(std::shared_ptr<State> state) : m_state(std::move(state)) {}

  explicit operator bool() const { return m_state != nullptr; }
  float Progress() const { return m_state ? m_state->progress : 1; }
  bool IsDone() const { return Progress() >= 1; }
  // While this is false a load stops at a progress of 0.9.
  void SetAllowActivation(bool allow) const {
    if (m_state) m_state->allowActivation = allow;
  }
  // For an additive load: the scene is the active one from its first hook on.
  void MakeActiveWhenLoaded() const {
    if (m_state) m_state->becomesActive = true;
  }

 private:
  std::shared_ptr<State> m_state;
};

namespace Scenes {

// The function makes the scene's roots with Node::Create. No hook runs until it has returned; then the create hooks
// run in the order in which the components were added. Registering a name again replaces its function.
void Register(std::string name, std::function<void()> build);
bool IsRegistered(std::string_view name);

SceneOperation Load(std::string_view name, LoadMode mode = LoadMode::Single);
// Empty when the scene is not loaded.
SceneOperation Unload(std::string_view name);
bool IsLoaded(std::string_view name);
// In the order of loading.
std::vector<std::string> Loaded();

// Where new roots go. When it is unloaded, the oldest remaining scene takes over.
std::string Active();
void SetActive(std::string_view name);

// The name of the scene that holds the node; empty for a kept-alive one.
std::string Of(const Node& node);
// The roots of every scene and the kept-alive ones, in drawing order.
const std::vector<Node*>& Roots();

}  // namespace Scenes
}  // namespace Quindle
