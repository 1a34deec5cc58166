// A named element of the scene tree: a transform, an anchored rectangle, components and children.
//
// Its parent (or its scene) owns it. A Node& is good until the end of the frame; keep a Ref<Node> for longer.
// Setters return the node, so that layouts can chain them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/frame_time.h"
#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

namespace Quindle {

// Back to front. Things are drawn by layer, then order, then depth (smaller is nearer), then tree order.
enum class Layer : std::uint8_t {
  Background,
  Default,
  Effects,
  Hud,
  Flights,
  Popups,
  Tutorial,
  TopPopups,
  Loading,
  System
};

// Fills a fresh node with components and children. No hook runs until it has returned.
using Layout = std::function<void(Node& root)>;

class Node final : public Object {
 public:
  // An empty root in the active scene, or an empty child.
  static Node& Create(std::string name, Node* parent = nullptr);
  // Lays the node out, then runs the create and enable hooks in the order in which the components were added.
  static Node& Build(std::string name, Node* parent, const Layout& layout);
  Node& AddChild(std::string name) { return Create(std::move(name), this); }
  // Duplicates what this subtree shows (sprites, images, texts, animators), without its behaviour, at the same pose.
  Node& CopyLooks(Node* parent) const;

  // At the end of the frame, or that many game seconds later. Until then the node is usable.
  void Destroy(float delay = 0);
  void DestroyChildren();
  bool Doomed() const { return m_doomed; }
  // Moves this node's root out of its scene, so that it lasts for the whole launch.
  void KeepAlive();

  const std::string& Name() const { return m_name; }
  Node& SetName(std::string name);
  // "Root/Child/This".
  std::string Path() const;

  // Tree

  Node* Parent() const { return m_parent; }
  // Becomes the last child; with no parent, a root of its present scene.
  Node& SetParent(Node* parent, bool keepWorldPose = true);
  // Do not add, move or re-parent children while looping over this.
  const std::vector<Node*>& Children() const { return m_children; }
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  // Throws when out of range.
  Node& Child(int index) const;
  // By name or "A/B" path, inactive ones too; the empty path is this node. Child throws where Find gives none.
  Ref<Node> Find(std::string_view path) const;
  Node& Child(std::string_view path) const;
  // The first descendant of that name, depth first, inactive ones too.
  Ref<Node> FindDescendant(std::string_view name) const;
  // In every loaded scene, active nodes only: a name, or a path that may start at any depth.
  static Ref<Node> FindActive(std::string_view path);
  // The same, inactive ones too.
  static Ref<Node> FindAnywhere(std::string_view path);
  // True for the node itself too.
  bool IsInside(const Node& ancestor) const;
  int SiblingIndex() const;
  // Clamped to the range.
  Node& SetSiblingIndex(int index);
  Node& SetAsLastSibling();

  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const { return m_active; }
  Node& SetActive(bool active);

  // Components

  // On an active node outside a layout, the create and enable hooks run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    Constructing constructing(*this);
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component, FrameHooksOf<T>());
    return *component;
  }
  // T may be a base class or an interface. These give none when there is no such component.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : m_components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return {found, component->Life()};
    }
    return {};
  }
  template <class T>
  T& GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }
  // These three include this node, and inactive ones.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !m_parent ? found : m_parent->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (int i = 0; !found && i < ChildCount(); ++i) found = Child(i).GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    return OfType<T>(ComponentsInSubtree());
  }
  // Every such component on an active node, in creation order. It walks the whole world: not for every frame.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    return OfType<T>(ComponentsOnActiveNodes());
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  // Transform. Local values are in the parent's space, whose origin is the parent's pivot.

  Vec2 LocalPosition() const { return AnchorPoint() + m_anchoredPosition; }
  Node& SetLocalPosition(Vec2 position) { return SetAnchoredPosition(position - AnchorPoint()); }
  Vec2 LocalScale() const { return m_scale; }
  Node& SetLocalScale(Vec2 scale);
  Node& SetLocalScale(float scale) { return SetLocalScale(Vec2(scale)); }
  float LocalRotation() const { return m_rotation; }
  Node& SetLocalRotation(float degrees);
  // Degrees in depth round the x and then the y axis, after the rotation: the node drawn as its plane would look
  // turned towards or away from the viewer. World rotations and scales leave it out.
  Vec2 LocalTilt() const { return m_tilt; }
  Node& SetLocalTilt(Vec2 degrees);
  float LocalDepth() const { return m_depth; }
  Node& SetLocalDepth(float depth);

  Vec2 Position() const { return ToWorld().origin; }
  Node& SetPosition(Vec2 world);
  Vec2 WorldScale() const;
  Node& SetWorldScale(Vec2 scale);
  float Rotation() const;
  Node& SetRotation(float degrees);
  // The sum of the local depths up the tree.
  float Depth() const;
  Node& SetDepth(float depth);
  Affine ToWorld() const;
  Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse().Point(world); }

  // Rectangle. Anchors and pivot are fractions ((0, 0) is bottom left) and start in the middle; the size starts at 0.
  // The size is the span between the anchors on the parent's rectangle, plus the size delta.

  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  Node& SetAnchors(Vec2 min, Vec2 max);
  Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  Vec2 Pivot() const { return m_pivot; }
  Node& SetPivot(Vec2 pivot);
  // The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return m_anchoredPosition; }
  Node& SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return m_sizeDelta; }
  Node& SetSizeDelta(Vec2 delta);
  Vec2 Size() const;
  Node& SetSize(Vec2 size);
  // The bottom left and top right corners' offsets from their anchors.
  Vec2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
  Node& SetOffsets(Vec2 min, Vec2 max);
  // Fills the parent, less a margin on every side.
  Node& Stretch(float margin = 0);
  Rect LocalRect() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

  // For walks down the tree, which know the parent's LocalRect already.
  Rect LocalRectWithin(const Rect& parentRect) const;
  Affine ToParentWithin(const Rect& parentRect) const;
  // Grows whenever any node's size, anchors, pivot, children or activity change: while it stands, layouts hold.
  static std::uint64_t LayoutRevision();
  static void InvalidateLayout();

  // What descendants inherit

  // Multiplies down the tree.
  float Alpha() const { return m_alpha; }
  Node& SetAlpha(float alpha);
  // Each of layer and order is the parent's unless set here; roots start at Layer::Default and 0.
  Layer SortingLayer() const;
  int SortingOrder() const;
  std::optional<Layer> OwnSortingLayer() const { return m_layer; }
  std::optional<int> OwnSortingOrder() const { return m_order; }
  Node& SetSortingLayer(std::optional<Layer> layer);
  Node& SetSortingOrder(std::optional<int> order);
  Node& SetSorting(Layer layer, int order = 0) { return SetSortingLayer(layer).SetSortingOrder(order); }
  // The clock of the animators, tweens, particles and delayed calls in this subtree; Game unless set.
  Clock GetClock() const;
  Node& SetClock(Clock clock);

 private:
  friend class Component;
  friend class World;

  // Tells a component's constructor which node it is for.
  struct Constructing {
    explicit Constructing(Node& node);
    ~Constructing();
    Node* outer;
  };

  enum FrameHook : std::uint8_t { UPDATE = 1, LATE_UPDATE = 2, FIXED_STEP = 4 };

  // A hook that T inherits untouched still has Component's type.
  template <class T>
  static constexpr std::uint8_t FrameHooksOf() {
    using Inherited = void (Component::*)();
    constexpr bool noUpdate = requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; };
    constexpr bool noLate = requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; };
    constexpr bool noFixed = requires { requires std::same_as<decltype(&T::OnFixedStep), Inherited>; };
    return (noUpdate ? 0 : UPDATE) | (noLate ? 0 : LATE_UPDATE) | (noFixed ? 0 : FIXED_STEP);
  }

  template <class T>
  static std::vector<Ref<T>> OfType(const std::vector<Component*>& components) {
    std::vector<Ref<T>> found;
    for (Component* component : components) {
      if (auto* match = dynamic_cast<T*>(component)) found.emplace_back(match, component->Life());
    }
    return found;
  }

  explicit Node(std::string name);
  ~Node() override;

  void Adopt(Component* component, std::uint8_t frameHooks);
  std::vector<Component*> ComponentsInSubtree() const;
  static std::vector<Component*> ComponentsOnActiveNodes();
  std::vector<Node*>& Siblings() const;
  Vec2 AnchorPoint() const;
  Vec2 AnchorPointWithin(const Rect& parentRect) const;
  void CopyLooksInto(Node& copy) const;

  std::string m_name;
  Node* m_parent = nullptr;
  std::vector<Node*> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  // Of a root; the kept-alive nodes have a scene of their own.
  int m_scene = 0;

  Vec2 m_anchoredPosition{0};
  Vec2 m_scale{1};
  float m_rotation = 0;
  Vec2 m_tilt{0};
  float m_depth = 0;
  Vec2 m_anchorMin{0.5f};
  Vec2 m_anchorMax{0.5f};
  Vec2 m_pivot{0.5f};
  Vec2 m_sizeDelta{0};

  float m_alpha = 1;
  std::optional<int> m_order;
  std::optional<Layer> m_layer;
  std::optional<Clock> m_clock;

  bool m_activeSelf = true;
  bool m_active = false;
  bool m_underConstruction = false;
  bool m_doomed = false;
};

}  // namespace Quindle
