/*
 * Turns a Place into the anchors, size and position of a node. Fill, TopBand and BottomBand work
 * out places from margins and insets; Put applies a place, and Group does so for a node it has
 * just added. y grows upwards, so an offset down from a top edge is negative.
 */
#include "platform/kit/place.h"

namespace Quindle::Kit {

Vec2 AnchorPoint(Anchor anchor) {
  // Indexed by the value of Anchor, so the points must keep that enum's order.
  constexpr Vec2 POINTS[] = {{0.5f, 0.5f}, {0.5f, 1}, {0.5f, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}, {0, 0}, {1, 0}};
  return POINTS[static_cast<int>(anchor)];
}

Place Fill(float margin) { return Fill(margin, margin, margin, margin); }

// Unequal margins shift the centre: Fill(36, 80, 36, 52) gives a position of (0, -14) and a size
// of (-72, -132).
Place Fill(float left, float top, float right, float bottom) {
  return {
      .at = {(left - right) / 2, (bottom - top) / 2}, .size = {-left - right, -top - bottom}, .stretch = Stretch::Both};
}

Place TopBand(float height, float inset, float margin) {
  return {{0, -inset - height / 2}, {-2 * margin, height}, Top, Stretch::Wide};
}

Place BottomBand(float height, float inset, float margin) {
  return {{0, inset + height / 2}, {-2 * margin, height}, Bottom, Stretch::Wide};
}

void Put(Node& node, const Place& place, Vec2 usualSize) {
  Vec2 min = AnchorPoint(place.anchor);
  Vec2 max = min;
  Vec2 size = place.size;
  for (const int axis : {0, 1}) {
    // A size of 0 on a stretched axis means no margin, so it is not replaced by the usual size.
    if (place.Stretches(axis)) {
      min[axis] = 0;
      max[axis] = 1;
    } else if (size[axis] == 0) {
      size[axis] = usualSize[axis];
    }
  }
  node.SetAnchors(min, max).SetSizeDelta(size).SetAnchoredPosition(place.at);
}

Ref<Node> Group(Parent parent, std::string_view name, const Place& place, Vec2 usualSize) {
  Node& node = parent->AddChild(std::string(name));
  Put(node, place, usualSize);
  return node;
}

Ref<Node> PartOf(Parent piece, std::string_view name) {
  const Ref<Node> child = piece->Find(name);
  return child ? child : piece->FindDescendant(name);
}

}  // namespace Quindle::Kit
