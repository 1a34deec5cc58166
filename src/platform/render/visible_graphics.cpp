/*
 * Walks the scene depth first from every root and records each graphic with the transform, clip,
 * alpha and sorting it has gathered on the way. The state is passed by value, so what a node
 * changes reaches its descendants but not its siblings. The records are sorted only once the walk
 * is complete.
 */
#include "platform/render/visible_graphics.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/scene/scenes.h"

namespace Quindle {
namespace {

struct Walk {
  void Visit(const Node& node, VisibleGraphic state, const Rect& parentRect) {
    state.alpha *= node.Alpha();
    if (!node.ActiveInHierarchy() || state.alpha <= 0) return;
    state.toWorld = state.toWorld * node.ToParentWithin(parentRect);
    state.depth += node.LocalDepth();
    state.order = node.OwnSortingOrder().value_or(state.order);
    // A node with a layer of its own escapes the clipping of its ancestors and starts again from
    // the whole view.
    if (const auto layer = node.OwnSortingLayer()) {
      state.layer = *layer;
      state.clip = view;
    }

    const Rect rect = node.LocalRectWithin(parentRect);
    Rect childClip = state.clip;
    for (const auto& component : node.Components()) {
      if (!component->ActiveAndEnabled()) continue;
      if ((state.graphic = dynamic_cast<const Graphic*>(component.get()))) {
        state.treeOrder = found.size();
        // The walk starts at the roots even for a single subtree, because its ancestors still
        // contribute transform, alpha and clip.
        if (!state.clip.Empty() && (!only || node.IsInside(*only))) found.push_back(state);
      } else if (dynamic_cast<const ClipRect*>(component.get())) {
        // Kept apart from state.clip until the loop ends, so a clip rectangle cuts the children
        // but not the graphics on its own node.
        childClip = childClip.Intersection(state.toWorld.Bounds(rect));
      }
    }
    state.clip = childClip;
    for (const Node* child : node.Children()) Visit(*child, state, rect);
  }

  const Node* only;
  Rect view;
  std::vector<VisibleGraphic> found;
};

bool IsBehind(const VisibleGraphic& a, const VisibleGraphic& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  // Depth 3 is drawn before depth 1. The tree order settles ties, which std::ranges::sort would
  // otherwise leave in no particular order.
  return a.depth != b.depth ? a.depth > b.depth : a.treeOrder < b.treeOrder;
}

}  // namespace

std::vector<VisibleGraphic> VisibleGraphics(const Node* only) {
  Walk walk{only, Camera::View()};
  for (const Node* root : Scenes::Roots()) walk.Visit(*root, {.clip = walk.view}, {});
  std::ranges::sort(walk.found, IsBehind);
  return std::move(walk.found);
}

}  // namespace Quindle
