// Nothing here is cached: world values are worked out from the chain of parents when asked for.
#include "platform/scene/node.h"

namespace Quindle {
namespace {

// Grows when a field that LocalRect depends on changes, so a caller that kept an older number can
// tell that its rectangles may be out of date.
std::uint64_t layoutRevision = 1;

// Writing the value a field already holds leaves the revision alone. Scale, rotation, tilt, depth
// and anchored position bypass this, because LocalRectWithin reads none of them.
void ChangeLayout(Vec2& field, Vec2 value) {
  if (std::exchange(field, value) != value) ++layoutRevision;
}

Rect RectOf(const Node* node) { return node ? node->LocalRect() : Rect{}; }

}  // namespace

std::uint64_t Node::LayoutRevision() { return layoutRevision; }

void Node::InvalidateLayout() { ++layoutRevision; }

Node& Node::SetLocalScale(Vec2 scale) {
  m_scale = scale;
  return *this;
}

Node& Node::SetLocalRotation(float degrees) {
  m_rotation = degrees;
  return *this;
}

Node& Node::SetLocalTilt(Vec2 degrees) {
  m_tilt = degrees;
  return *this;
}

Node& Node::SetLocalDepth(float depth) {
  m_depth = depth;
  return *this;
}

// The world point is turned into the parent's space once, here. If the parent moves later, this
// node moves with it.
Node& Node::SetPosition(Vec2 world) { return SetLocalPosition(m_parent ? m_parent->WorldToLocal(world) : world); }

Vec2 Node::WorldScale() const { return m_parent ? m_parent->WorldScale() * m_scale : m_scale; }

Node& Node::SetWorldScale(Vec2 scale) {
  const Vec2 outer = m_parent ? m_parent->WorldScale() : Vec2(1);
  // Each axis is divided by the parent's world scale: under a parent at 2, asking for 3 stores
  // 1.5. Where the parent's axis is 0 no local scale could give the result, so the old one stays.
  return SetLocalScale({outer.x != 0 ? scale.x / outer.x : m_scale.x, outer.y != 0 ? scale.y / outer.y : m_scale.y});
}

float Node::Rotation() const { return m_rotation + (m_parent ? m_parent->Rotation() : 0); }

Node& Node::SetRotation(float degrees) { return SetLocalRotation(degrees - (m_parent ? m_parent->Rotation() : 0)); }

float Node::Depth() const { return m_depth + (m_parent ? m_parent->Depth() : 0); }

Node& Node::SetDepth(float depth) { return SetLocalDepth(depth - (m_parent ? m_parent->Depth() : 0)); }

Affine Node::ToWorld() const {
  // The local transform is on the right of the product, so a point goes through this node first
  // and then through its parents.
  const Affine local = Affine::From(LocalPosition(), m_rotation, m_scale).Tilted(m_tilt);
  return m_parent ? m_parent->ToWorld() * local : local;
}

Affine Node::ToParentWithin(const Rect& parentRect) const {
  return Affine::From(AnchorPointWithin(parentRect) + m_anchoredPosition, m_rotation, m_scale).Tilted(m_tilt);
}

Vec2 Node::AnchorPoint() const {
  // The usual case, and the whole board's: anchored at the parent's pivot, whatever the parent's size.
  if (!m_parent || (m_anchorMin == m_parent->m_pivot && m_anchorMax == m_anchorMin)) return Vec2(0);
  return AnchorPointWithin(m_parent->LocalRect());
}

Vec2 Node::AnchorPointWithin(const Rect& parentRect) const {
  // The pivot picks a place between the two anchors: 0.2 and 0.6 with a pivot of 0.5 give 0.4 of
  // the parent's rectangle.
  return parentRect.At(m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  ChangeLayout(m_anchorMin, min);
  ChangeLayout(m_anchorMax, max);
  return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
  ChangeLayout(m_pivot, pivot);
  return *this;
}

Node& Node::SetAnchoredPosition(Vec2 position) {
  m_anchoredPosition = position;
  return *this;
}

Node& Node::SetSizeDelta(Vec2 delta) {
  ChangeLayout(m_sizeDelta, delta);
  return *this;
}

Vec2 Node::Size() const {
  // With equal anchors the parent's share is zero, so the walk up the parents can be skipped.
  if (!m_parent || m_anchorMin == m_anchorMax) return m_sizeDelta;
  return m_parent->Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

// Solves Size for the delta: a parent 200 wide with anchors 0 and 0.5 gives 100, so a width of 150
// stores 50. The delta is what lasts; a parent that is resized later changes the size again.
Node& Node::SetSize(Vec2 size) { return SetSizeDelta(size - RectOf(m_parent).Size() * (m_anchorMax - m_anchorMin)); }

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets of 10 and -10 with a pivot of 0.5 give a delta of -20 and a position of 10 - 10 = 0.
  return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * m_pivot);
}

Node& Node::Stretch(float margin) { return SetAnchors(Vec2(0), Vec2(1)).SetOffsets(Vec2(margin), Vec2(-margin)); }

Rect Node::LocalRect() const { return LocalRectWithin(m_anchorMin == m_anchorMax ? Rect{} : RectOf(m_parent)); }

Rect Node::LocalRectWithin(const Rect& parentRect) const {
  const Vec2 size = parentRect.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
  // The node's origin lies at its pivot: a width of 100 with a pivot of 0.25 spans -25 to 75.
  return {-size * m_pivot, size * (1.f - m_pivot)};
}

}  // namespace Quindle
