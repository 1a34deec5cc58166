/*
 * Keeps the builders, the loaded scenes and a queue of wanted changes, all per launch. Load and
 * Unload only queue a change and hand back an operation that shares its state. ApplyChanges later
 * empties the queue through Add and Remove, which work on the World's nodes. The active scene is
 * kept in the World as an id.
 */
#include "platform/scene/scenes.h"

#include <algorithm>
#include <map>

#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/scene/scene_changes.h"
#include "platform/scene/world.h"

namespace Quindle::Scenes {
namespace {

constexpr float HELD_PROGRESS = 0.9f;
// Holds the roots that are made while no scene is loaded.
constexpr int NO_SCENE = 0;

struct Scene {
  int id;
  std::string name;
};

struct Change {
  std::string name;
  // None for an unload.
  std::optional<LoadMode> mode;
  // Shared with the caller's SceneOperation, so a setting made after the request still reaches the
  // queued change, and the progress can be read after the change is gone.
  std::shared_ptr<SceneOperation::State> state = std::make_shared<SceneOperation::State>();
};

struct Registry {
  std::map<std::string, std::function<void()>, std::less<>> builders;
  std::vector<Scene> loaded;
  std::vector<Change> changes;
  int nextId = NO_SCENE + 1;
};

std::optional<int> IdOf(std::string_view name) {
  const auto& loaded = PerLaunch<Registry>().loaded;
  // One name may be loaded several times with different ids; the oldest is found, so that is also
  // the one an unload removes.
  const auto found = std::ranges::find(loaded, name, &Scene::name);
  return found == loaded.end() ? std::nullopt : std::optional(found->id);
}

std::string NameOf(int id) {
  const auto& loaded = PerLaunch<Registry>().loaded;
  const auto found = std::ranges::find(loaded, id, &Scene::id);
  return found == loaded.end() ? std::string() : found->name;
}

SceneOperation Request(std::string_view name, std::optional<LoadMode> mode) {
  return SceneOperation(PerLaunch<Registry>().changes.emplace_back(Change{std::string(name), mode}).state);
}

void Remove(int id) {
  World& world = World::Get();
  auto& loaded = PerLaunch<Registry>().loaded;
  // The nodes die while the scene is still listed, so their hooks can still get its name from Of.
  world.DestroyScene(id);
  std::erase_if(loaded, [id](const Scene& scene) { return scene.id == id; });
  if (world.activeScene == id) world.activeScene = loaded.empty() ? NO_SCENE : loaded.front().id;
}

void Add(const std::string& name, LoadMode mode, bool becomesActive) {
  Registry& registry = PerLaunch<Registry>();
  World& world = World::Get();
  if (mode == LoadMode::Single) {
    while (!registry.loaded.empty()) Remove(registry.loaded.back().id);
    // Roots made before any scene was loaded go as well.
    Remove(NO_SCENE);
  }
  const int id = registry.nextId++;
  // After a single load's removals the list is empty, so that scene becomes active whatever the
  // flag says.
  if (becomesActive || registry.loaded.empty()) world.activeScene = id;
  // Listed before it is built, so that IsLoaded and Active already know it in its create hooks.
  registry.loaded.push_back({id, name});
  // The name was checked in Load and builders are never removed, so at() finds it. A function
  // registered again since the request is the one that runs.
  world.BuildRoots(id, registry.builders.at(name));
}

}  // namespace

void Register(std::string name, std::function<void()> build) {
  PerLaunch<Registry>().builders[std::move(name)] = std::move(build);
}

bool IsRegistered(std::string_view name) { return PerLaunch<Registry>().builders.contains(name); }

SceneOperation Load(std::string_view name, LoadMode mode) {
  if (IsRegistered(name)) return Request(name, mode);
  Log::Error("Missing scene \"{}\"", name);
  return {};
}

// A scene whose load is still queued does not count as loaded, so this gives an empty operation.
SceneOperation Unload(std::string_view name) { return IsLoaded(name) ? Request(name, std::nullopt) : SceneOperation(); }

bool IsLoaded(std::string_view name) { return IdOf(name).has_value(); }

std::vector<std::string> Loaded() {
  std::vector<std::string> names;
  for (const Scene& scene : PerLaunch<Registry>().loaded) names.push_back(scene.name);
  return names;
}

std::string Active() { return NameOf(World::Get().activeScene); }

void SetActive(std::string_view name) {
  if (const auto id = IdOf(name)) World::Get().activeScene = *id;
}

std::string Of(const Node& node) { return NameOf(World::SceneOf(node)); }

const std::vector<Node*>& Roots() { return World::Get().roots; }

void ApplyChanges() {
  auto& changes = PerLaunch<Registry>().changes;
  if (changes.empty()) return;
  std::vector<Change> held;
  // The queue is emptied first, because hooks run below may ask for more; those requests wait for
  // the next call.
  for (Change& change : std::exchange(changes, {})) {
    // Unloads cannot be held. A held load does not block those behind it: with A held and B not, B
    // is built first.
    if (change.mode && !change.state->allowActivation) {
      change.state->progress = HELD_PROGRESS;
      held.push_back(std::move(change));
      continue;
    }
    if (change.mode) {
      Add(change.name, *change.mode, change.state->becomesActive);
    } else if (const auto id = IdOf(change.name)) {
      Remove(*id);
    }
    // Set after the create hooks, which therefore still see the operation as unfinished.
    change.state->progress = 1;
  }
  // Held loads go ahead of requests made meanwhile, which keeps the order of asking.
  changes.insert(changes.begin(), held.begin(), held.end());
}

}  // namespace Quindle::Scenes
