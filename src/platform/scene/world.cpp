/*
 * Carries nodes and components from creation to deletion and calls their hooks. A change of
 * activity first updates the flags of a whole subtree, then sorts the affected components by
 * serial, and Settle calls the hooks that each one's flags now ask for. Destruction is queued by
 * Doom and carried out by DestroyDoomed, while DestroyScene and the destructor go to DestroyNow
 * directly. Hooks may change almost anything, so flags are set before a hook is called and lists
 * are copied, emptied or walked by index.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/type_name.h"

namespace Quindle {
namespace {

World* current = nullptr;

template <class Hook>
void Call(Component& component, Hook&& hook) {
  // One component's exception is logged and goes no further, so the other hooks still run.
  try {
    std::invoke(hook, component);
  } catch (...) {
    Log::CurrentException(TypeName(typeid(component)) + " on " + component.GetNode().Path());
  }
}

}  // namespace

World::World() { current = this; }

// Dying nodes' hooks may make new roots, so this repeats until none are left. The World stays
// reachable through Get until the end, as NotifyDestroy needs it.
World::~World() {
  while (!roots.empty()) DestroyNow(std::vector(roots.rbegin(), roots.rend()));
  routines.Sweep();
  current = nullptr;
}

World& World::Get() {
  if (!current) throw std::logic_error("Nodes need an Engine");
  return *current;
}

Node& World::CreateNode(std::string name, Node* parent) {
  auto* node = new Node(std::move(name));
  node->m_parent = parent;
  node->m_scene = activeScene;
  node->Siblings().push_back(node);
  // During BuildRoots a new root is held back as under construction, which keeps its whole subtree
  // inactive and its create hooks waiting.
  if (!parent && m_heldRoots) {
    node->m_underConstruction = true;
    m_heldRoots->push_back(node);
  }
  // Set directly, without Refresh, since a new node has no components to tell.
  node->m_active = !node->m_underConstruction && (!parent || parent->m_active);
  Node::InvalidateLayout();
  return *node;
}

void World::BuildRoots(int scene, const std::function<void()>& build) {
  std::vector<Node*> held;
  m_heldRoots = &held;
  const int active = std::exchange(activeScene, scene);
  Guarded("Scene's layout", build);
  // Must be cleared before FinishConstruction, which would otherwise skip every one of these roots
  // as still held.
  m_heldRoots = nullptr;
  activeScene = active;
  FinishConstruction(held);
}

void World::FinishConstruction(const std::vector<Node*>& nodes) {
  std::vector<Component*> changed;
  for (Node* node : nodes) {
    // A root made while a scene is being laid out waits for the rest of that scene.
    if (m_heldRoots && std::ranges::count(*m_heldRoots, node)) continue;
    node->m_underConstruction = false;
    UpdateActivity(*node, changed);
  }
  SortByCreation(changed);
  // Hooks begin only when all the nodes have their new flags, and run in the order of creation
  // across all of them, not root by root.
  for (Component* component : changed) Settle(*component);
}

void World::Refresh(Node& node) {
  std::vector<Component*> changed;
  UpdateActivity(node, changed);
  SortByCreation(changed);
  for (Component* component : changed) Settle(*component);
}

void World::UpdateActivity(Node& node, std::vector<Component*>& changed) {
  const bool active = node.m_activeSelf && !node.m_underConstruction && (!node.m_parent || node.m_parent->m_active);
  // Children depend only on their own flags and this one, so if it has not changed nothing below
  // has either.
  if (active == node.m_active) return;
  node.m_active = active;
  Node::InvalidateLayout();
  for (const auto& component : node.m_components) {
    // Routines stop here, before any hook of this change runs.
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (Node* child : node.m_children) UpdateActivity(*child, changed);
}

void World::SortByCreation(std::vector<Component*>& components) {
  std::ranges::sort(components, {}, &Component::m_serial);
}

void World::Register(Component& component) {
  component.m_serial = m_nextSerial++;
  Settle(component);
}

// Each step reads the flags afresh, because any hook may activate or deactivate anything.
void World::Settle(Component& component) {
  if (!component.m_created && !component.m_destroyed && component.m_node->m_active) {
    // Set before the call, so that a hook which leads back into Settle does not create the
    // component twice. The same goes for m_live below.
    component.m_created = true;
    Call(component, &Component::OnCreate);
  }
  const bool live = component.m_node->m_active && component.m_enabled && !component.m_destroyed;
  if (live == component.m_live) return;
  component.m_live = live;
  if (!live) return Call(component, &Component::OnDisable);
  // OnStart is not called here but in the next RunStarts, so OnEnable comes before it.
  if (!component.m_started) m_awaitingStart.emplace_back(component);
  ListFrameHooks(component);
  Call(component, &Component::OnEnable);
}

void World::ListFrameHooks(Component& component) {
  // A component switched off and on again between two runs of a hook is still in that list;
  // without this mask it would be added, and called, twice.
  const unsigned missing = component.m_frameHooks & ~component.m_listedHooks;
  for (std::size_t kind = 0; kind < m_frameHooks.size(); ++kind) {
    if (missing >> kind & 1) m_frameHooks[kind].emplace_back(component);
  }
  component.m_listedHooks = component.m_frameHooks;
}

void World::RunStarts() {
  // An OnStart may enable further components, which are then started in this same call.
  while (!m_awaitingStart.empty()) {
    std::vector<Component*> batch;
    for (Component* component : std::exchange(m_awaitingStart, {})) {
      if (component) batch.push_back(component);
    }
    SortByCreation(batch);
    for (Component* component : batch) {
      // One that is not live keeps m_started false and is queued again when next enabled. One
      // queued twice still starts once.
      if (component->m_live && !std::exchange(component->m_started, true)) Call(*component, &Component::OnStart);
    }
  }
}

void World::RunFrameHook(Node::FrameHook kind, void (Component::*hook)()) {
  // A hook's bit number is its list index: the value 4 has two trailing zeros and means list 2,
  // matching the shift in ListFrameHooks.
  auto& list = m_frameHooks[std::countr_zero(static_cast<unsigned>(kind))];
  bool stale = false;
  // By index, because a hook may enable components that are added to this list.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i];
    if (!component || !component->m_live) {
      stale = true;
    } else if (component->m_started) {
      Call(*component, hook);
    }
  }
  if (!stale) return;
  std::erase_if(list, [kind](Component* component) {
    // Clearing the bit lets ListFrameHooks add the component again when it is next enabled.
    if (component && !component->m_live) component->m_listedHooks &= ~kind;
    return !component || !component->m_live;
  });
}

std::vector<Component*> World::ComponentsOnActiveNodes() const {
  std::vector<Component*> components;
  for (const Node* root : roots) {
    for (Component* component : root->ComponentsInSubtree()) {
      if (component->m_node->m_active) components.push_back(component);
    }
  }
  SortByCreation(components);
  return components;
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
  for (Component* component : ComponentsOnActiveNodes()) {
    // The list was made before the first call, so one that an earlier hook has disabled is passed
    // over here.
    if (component->m_live) Call(*component, hook);
  }
}

void World::Doom(Node& node, float delay) {
  if (delay > 0) {
    m_delayedDooms.push_back({node, Time::Now() + delay});
  } else if (!std::exchange(node.m_doomed, true)) {
    m_doomedNodes.emplace_back(node);
  }
}

void World::Doom(Component& component) { m_doomedComponents.emplace_back(component); }

void World::DestroyDoomed() {
  std::erase_if(m_delayedDooms, [this](const DelayedDoom& doom) {
    const bool due = Time::Reached(doom.at);
    // Moves the node to the queue that the loop below empties, so it dies in this same call.
    if (doom.node && due) Doom(*doom.node, 0);
    return due;
  });
  // OnDestroy and OnDisable may doom more, so this goes on until both queues stay empty.
  while (!m_doomedNodes.empty() || !m_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
      if (!component) continue;
      NotifyDestroy(*component);
      std::erase_if(component->m_node->m_components, [&](const auto& owned) { return owned.get() == component; });
    }
    for (Node* node : std::exchange(m_doomedNodes, {})) {
      if (node) DestroyNow({node});
    }
  }
}

// Only the root's scene counts, so a child belongs to whichever scene its root is in, whatever was
// active when it was made.
int World::SceneOf(const Node& node) { return node.m_parent ? SceneOf(*node.m_parent) : node.m_scene; }

void World::DestroyScene(int scene) {
  // Dying nodes' hooks may leave new roots in the scene.
  for (;;) {
    std::vector<Node*> members;
    std::ranges::copy_if(roots, std::back_inserter(members), [scene](Node* root) { return root->m_scene == scene; });
    if (members.empty()) return;
    DestroyNow(members);
  }
}

void World::NotifyDestroy(Component& component) {
  // Each component is told once, even if it was doomed itself and its node dies too.
  if (std::exchange(component.m_destroyed, true)) return;
  component.StopAllRoutines();
  // With m_destroyed set, Settle can only switch the component off, so OnDisable comes before
  // OnDestroy. One that was never created gets neither.
  Get().Settle(component);
  if (component.m_created) Call(component, &Component::OnDestroy);
}

void World::DestroyNow(const std::vector<Node*>& nodes) {
  // Free takes a node's children with it, and one of them may stand later in the list, so the last
  // loop needs references that can be tested.
  const std::vector<Ref<Node>> dying(nodes.begin(), nodes.end());
  for (Node* node : nodes) {
    node->m_doomed = true;
    // Like a node that is still being laid out, it cannot be active, whatever its hooks now ask for.
    node->m_underConstruction = true;
    // All the nodes are switched off before the first OnDestroy, and nothing is freed until the
    // last one has run.
    Refresh(*node);
  }
  for (Node* node : nodes) {
    for (Component* component : node->ComponentsInSubtree()) NotifyDestroy(*component);
  }
  for (Node* node : dying) {
    if (!node) continue;
    std::erase(node->Siblings(), node);
    Free(*node);
  }
  Node::InvalidateLayout();
}

void World::Free(Node& node) {
  node.EndLife();
  for (const auto& component : node.m_components) component->EndLife();
  // The children's list is dropped whole, so they need no unlinking one by one; each subtree is
  // gone before its parent is deleted.
  for (Node* child : std::exchange(node.m_children, {})) Free(*child);
  delete &node;
}

}  // namespace Quindle
