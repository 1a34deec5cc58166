// Where a piece of the kit goes: under which node, and on which rectangle.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/node.h"

#include <string_view>

namespace Quindle::Kit {

// A node, a component (its node is meant) or a handle to either. For arguments only.
class Parent {
 public:
  Parent(Node& node) : m_node(node) {}
  Parent(Component& component) : m_node(component.GetNode()) {}
  template <class T>
  Parent(const Ref<T>& handle) : Parent(*handle) {}

  Node& operator*() const { return m_node; }
  Node* operator->() const { return &m_node; }

 private:
  Node& m_node;
};

enum class Anchor { Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };
enum class Stretch { None, Wide, Tall, Both };
using enum Anchor;

// As fractions of a rectangle.
Vec2 AnchorPoint(Anchor anchor);

struct Place {
  // The piece's centre, measured from the anchor: {.at = {0, -100}, .anchor = Kit::Top}.
  Vec2 at{0, 0};
  // 0 leaves a side at the piece's usual length. On a stretched axis the value is added to the
  // parent's length, so -80 leaves a margin of 40 at each end.
  Vec2 size{0, 0};
  Anchor anchor = Anchor::Centre;
  Stretch stretch = Stretch::None;

  // Axis 0 is x, axis 1 is y.
  bool Stretches(int axis) const {
    return stretch == Stretch::Both || stretch == (axis == 0 ? Stretch::Wide : Stretch::Tall);
  }
  bool LeavesOpen(int axis) const { return size[axis] == 0 && !Stretches(axis); }
};

// The whole parent, less margins.
Place Fill(float margin = 0);
Place Fill(float left, float top, float right, float bottom);

// A band across the parent, `inset` from its top or bottom edge and `margin` from its sides.
Place TopBand(float height, float inset = 0, float margin = 0);
Place BottomBand(float height, float inset = 0, float margin = 0);

// Moves an existing node; sides that `place` leaves open come from `usualSize`.
void Put(Node& node, const Place& place, Vec2 usualSize = {0, 0});

// An empty node to hold other pieces. Without a place it fills its parent.
Ref<Node> Group(Parent parent, std::string_view name, const Place& place = Fill(), Vec2 usualSize = {0, 0});

// The child of that name, or else the first such descendant, or none.
Ref<Node> PartOf(Parent piece, std::string_view name);

}  // namespace Quindle::Kit
