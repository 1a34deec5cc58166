/*
 * Keeps the tree: builds and copies nodes, finds them by path, moves them between parents and
 * resolves what they inherit. Roots have no parent and are listed by the World, and Siblings hides
 * that difference from the code that reorders or re-parents. Changes to activity, components and
 * lifetime are handed to the World, while plain settings are just stored. World values are worked
 * out from the ancestors, so they must be read before a node is moved.
 */
#include "platform/scene/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/scene/world.h"

namespace Quindle {
namespace {

// Tries every sibling of the right name, since names need not be unique.
Node* Match(const std::vector<Node*>& candidates, std::string_view path, bool activeOnly) {
  // Without a slash this is npos and the whole path is compared. For "A/B" the name must be A, and
  // B is then sought among its children.
  const std::size_t slash = path.find('/');
  for (Node* node : candidates) {
    if (node->Name() != path.substr(0, slash) || (activeOnly && !node->ActiveInHierarchy())) continue;
    if (slash == path.npos) return node;
    if (Node* found = Match(node->Children(), path.substr(slash + 1), activeOnly)) return found;
  }
  return nullptr;
}

// A match among these siblings wins over a deeper one. Failing that, each candidate's subtree is
// searched in full before the next candidate's.
Node* MatchAtAnyDepth(const std::vector<Node*>& candidates, std::string_view path, bool activeOnly) {
  if (Node* found = Match(candidates, path, activeOnly)) return found;
  for (Node* node : candidates) {
    if (activeOnly && !node->ActiveInHierarchy()) continue;
    if (Node* found = MatchAtAnyDepth(node->Children(), path, activeOnly)) return found;
  }
  return nullptr;
}

void CollectComponents(const Node& node, std::vector<Component*>& components) {
  for (const auto& component : node.Components()) components.push_back(component.get());
  for (const Node* child : node.Children()) CollectComponents(*child, components);
}

}  // namespace

Node::Node(std::string name) : m_name(std::move(name)) {}

// Removes the last added component first, one at a time, so the earlier ones still exist while a
// later one is destroyed.
Node::~Node() {
  while (!m_components.empty()) m_components.pop_back();
}

Node& Node::Create(std::string name, Node* parent) { return World::Get().CreateNode(std::move(name), parent); }

Node& Node::Build(std::string name, Node* parent, const Layout& layout) {
  Node& node = Create(std::move(name), parent);
  node.m_underConstruction = true;
  // The node counts as inactive during the layout, so StartRoutine on its components returns an
  // empty handle.
  node.m_active = false;
  try {
    layout(node);
  } catch (...) {
    // A layout that throws leaves a partly filled node, which is doomed without ever reaching
    // FinishConstruction. The caller still gets the exception.
    node.Destroy();
    throw;
  }
  World::Get().FinishConstruction({&node});
  return node;
}

Node& Node::CopyLooks(Node* parent) const {
  return Build(m_name + "(Clone)", parent, [this](Node& copy) {
    // This copies values relative to the parent, which may mean another pose under the new one.
    // The root's world pose is therefore set again afterwards.
    CopyLooksInto(copy);
    // The anchors shrink to one point before the size is set; otherwise a stretched node's size
    // would include a share of the new parent's.
    copy.SetAnchor(Vec2(0.5f)).SetSize(Size()).SetPosition(Position()).SetRotation(Rotation());
    copy.SetWorldScale(WorldScale()).SetDepth(Depth());
  });
}

void Node::CopyLooksInto(Node& copy) const {
  copy.m_anchoredPosition = m_anchoredPosition;
  copy.m_scale = m_scale;
  copy.m_rotation = m_rotation;
  copy.m_tilt = m_tilt;
  copy.m_depth = m_depth;
  copy.m_anchorMin = m_anchorMin;
  copy.m_anchorMax = m_anchorMax;
  copy.m_pivot = m_pivot;
  copy.m_sizeDelta = m_sizeDelta;
  copy.m_alpha = m_alpha;
  copy.m_order = m_order;
  copy.m_layer = m_layer;
  copy.m_clock = m_clock;
  copy.m_activeSelf = m_activeSelf;
  for (const auto& component : m_components) {
    const std::size_t before = copy.m_components.size();
    component->CopyLooksTo(copy);
    // A component that shows nothing may add nothing. Without the count, its enabled flag would
    // then land on the copy of an earlier component.
    if (copy.m_components.size() > before) copy.m_components.back()->m_enabled = component->m_enabled;
  }
  for (const Node* child : m_children) {
    // The copy may have been put inside the original.
    if (!child->m_underConstruction) child->CopyLooksInto(copy.AddChild(child->m_name));
  }
}

void Node::Destroy(float delay) { World::Get().Doom(*this, delay); }

void Node::DestroyChildren() {
  for (Node* child : m_children) child->Destroy();
}

void Node::KeepAlive() {
  // Only a root's scene number counts, so the call climbs to the root and the whole tree is kept.
  if (m_parent) return m_parent->KeepAlive();
  m_scene = World::KEPT_ALIVE;
}

Node& Node::SetName(std::string name) {
  m_name = std::move(name);
  return *this;
}

std::string Node::Path() const { return m_parent ? m_parent->Path() + "/" + m_name : m_name; }

std::vector<Node*>& Node::Siblings() const { return m_parent ? m_parent->m_children : World::Get().roots; }

Node& Node::SetParent(Node* parent, bool keepWorldPose) {
  // IsInside is true for the node itself, so this refuses the node as its own parent as well as
  // any of its descendants.
  if (parent && parent->IsInside(*this)) throw std::logic_error(Path() + " cannot go inside itself");
  // Taken while the old parent is still linked, since these values depend on the ancestors.
  const Vec2 position = Position(), scale = WorldScale(), size = Size();
  const float rotation = Rotation(), depth = Depth();

  // The scene is looked up through the old root. The node needs the number itself if it is about
  // to become a root.
  m_scene = World::SceneOf(*this);
  // Siblings follows m_parent: here it gives the old list, and after the assignment the new one.
  // Changing the parent first would leave the node in its old list.
  std::erase(Siblings(), this);
  m_parent = parent;
  Siblings().push_back(this);
  InvalidateLayout();

  // Without this the local values stay as they are, and the node takes on the pose they give under
  // its new parent.
  if (keepWorldPose) SetSize(size).SetPosition(position).SetWorldScale(scale).SetRotation(rotation).SetDepth(depth);
  World::Get().Refresh(*this);
  return *this;
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *m_children[index];
}

Ref<Node> Node::Find(std::string_view path) const {
  return path.empty() ? const_cast<Node*>(this) : Match(m_children, path, false);
}

Node& Node::Child(std::string_view path) const {
  Node* found = Find(path);
  if (!found) throw std::out_of_range(fmt::format("{} has no child \"{}\"", Path(), path));
  return *found;
}

// A child's whole subtree comes before its next sibling: with children X and N, an N inside X is
// found first.
Ref<Node> Node::FindDescendant(std::string_view name) const {
  for (Node* child : m_children) {
    if (child->m_name == name) return child;
    if (Ref<Node> found = child->FindDescendant(name)) return found;
  }
  return {};
}

Ref<Node> Node::FindActive(std::string_view path) { return MatchAtAnyDepth(World::Get().roots, path, true); }

Ref<Node> Node::FindAnywhere(std::string_view path) { return MatchAtAnyDepth(World::Get().roots, path, false); }

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

int Node::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

Node& Node::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts among the other siblings, as this node has just been taken out. Moving A to 1
  // in A, B, C gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  InvalidateLayout();
  return *this;
}

// The count still includes this node, so among three siblings 3 is passed and clamped to 2, the
// end of the shortened list.
Node& Node::SetAsLastSibling() { return SetSiblingIndex(static_cast<int>(Siblings().size())); }

Node& Node::SetActive(bool active) {
  if (std::exchange(m_activeSelf, active) != active) World::Get().Refresh(*this);
  return *this;
}

// The node takes ownership and the hooks are noted before Register, so code that runs from there
// already finds the component on its node.
void Node::Adopt(Component* component, std::uint8_t frameHooks) {
  m_components.emplace_back(component);
  component->m_frameHooks = frameHooks;
  World::Get().Register(*component);
}

std::vector<Component*> Node::ComponentsInSubtree() const {
  std::vector<Component*> components;
  CollectComponents(*this, components);
  return components;
}

std::vector<Component*> Node::ComponentsOnActiveNodes() { return World::Get().ComponentsOnActiveNodes(); }

Node& Node::SetAlpha(float alpha) {
  // Within 0 to 1, the product down the tree can never exceed an ancestor's alpha.
  m_alpha = std::clamp(alpha, 0.f, 1.f);
  return *this;
}

Layer Node::SortingLayer() const { return m_layer ? *m_layer : m_parent ? m_parent->SortingLayer() : Layer::Default; }

int Node::SortingOrder() const { return m_order ? *m_order : m_parent ? m_parent->SortingOrder() : 0; }

// An empty value removes the node's own layer, and it inherits again.
Node& Node::SetSortingLayer(std::optional<Layer> layer) {
  m_layer = layer;
  return *this;
}

Node& Node::SetSortingOrder(std::optional<int> order) {
  m_order = order;
  return *this;
}

Clock Node::GetClock() const { return m_clock ? *m_clock : m_parent ? m_parent->GetClock() : Clock::Game; }

Node& Node::SetClock(Clock clock) {
  m_clock = clock;
  return *this;
}

}  // namespace Quindle
