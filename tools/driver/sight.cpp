/*
 * Finds the scene's visible nodes and the places where a tap reaches them. Shown walks the tree
 * from the roots, leaves out hidden branches and whatever the screen's edges or masks cut away,
 * and keeps the nodes that a filter wants. The searches, the list of controls and the printed tree
 * are built on that walk, and Pointer decides what a tap would hit. Nothing is cached, so each
 * call describes the scene as it is at that moment.
 */
#include "driver/sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace Quindle::Sight {
namespace {

// Compared with the product of the alphas down the tree: a node at 0.2 under a parent at 0.2 comes
// to 0.04 and counts as invisible.
constexpr float FAINTEST = 0.05f;

void Walk(Node& node, float alpha, const std::function<void(Node&)>& visit) {
  alpha *= node.Alpha();
  // Returning here drops the whole subtree. A scale of 0 on either axis is enough, since the node
  // then has no area.
  if (!node.ActiveInHierarchy() || alpha < FAINTEST || node.LocalScale().x * node.LocalScale().y == 0) return;
  visit(node);
  for (Node* child : node.Children()) Walk(*child, alpha, visit);
}

Rect ToPixels(const Rect& world) { return {Camera::WorldToScreen(world.min), Camera::WorldToScreen(world.max)}; }

Rect PixelRect(const Node& node) {
  // A sprite's rectangle is its size around the node's origin, carried into the world; other nodes
  // use their own rectangle.
  const auto sprite = node.Get<SpriteRenderer>();
  return ToPixels(sprite ? node.ToWorld().Bounds(Rect::Around(Vec2(0), sprite->Size())) : node.WorldRect());
}

// What is left of the node by the screen's edges and the masks above it. A node without a size is a point.
std::optional<Rect> VisiblePart(const Node& node) {
  Rect part = PixelRect(node).Intersection({Vec2(0), Screen::Size()});
  // The climb stops at a node with its own sorting layer, so masks above that one do not cut it.
  // Only parents are asked for a ClipRect, so a mask does not cut its own node.
  for (const Node* inner = &node; inner->Parent() && !inner->OwnSortingLayer(); inner = inner->Parent()) {
    if (inner->Parent()->Get<ClipRect>()) part = part.Intersection(ToPixels(inner->Parent()->WorldRect()));
  }
  // On each axis half the size must remain, but never more than one pixel is asked for. A node 100
  // pixels wide needs 1, one half a pixel wide needs 0.25, and one without a size needs 0.
  const Vec2 needed = glm::min(PixelRect(node).Size() / 2.f, Vec2(1));
  if (part.Size().x < needed.x || part.Size().y < needed.y) return {};
  return part;
}

std::string TextOf(const Node& node) {
  const auto text = node.Get<Text>();
  std::string words = text && text->Enabled() ? text->PlainText() : "";
  std::ranges::replace(words, '\n', ' ');
  // For words of spaces alone npos + 1 wraps to 0 and everything is erased.
  words.erase(words.find_last_not_of(' ') + 1);
  return words.erase(0, words.find_first_not_of(' '));
}

// Matches from the end of the path upwards: the last part against this node, the rest against its
// parent. "Panel/Button" fits "Button(Clone)" under "Panel", whatever lies above, but not
// "Buttons", where an "s" is left over.
bool HasPath(const Node* node, std::string_view path) {
  const auto slash = path.rfind('/');
  const std::string_view name = path.substr(slash + 1);
  if (!node || !node->Name().starts_with(name)) return false;
  const std::string_view rest = std::string_view(node->Name()).substr(name.size());
  return (rest.empty() || rest == "(Clone)") && (slash == path.npos || HasPath(node->Parent(), path.substr(0, slash)));
}

std::vector<Node*> Shown(const std::function<bool(const Node&)>& wanted) {
  std::vector<Node*> found;
  for (Node* root : Scenes::Roots()) {
    Walk(*root, 1, [&](Node& node) {
      if (wanted(node) && VisiblePart(node)) found.push_back(&node);
    });
  }
  return found;
}

// A backdrop that only stops taps lies under every label of a popup; it does not make the label a button.
bool IsControl(const Node& node) {
  const PointerTarget* target = node.GetInParents<PointerTarget>();
  // The comparison is with the exact type: a plain PointerTarget is no control, while a derived
  // one is if it answers the pointer.
  return target && typeid(*target) != typeid(PointerTarget) && target->AnswersPointer();
}

}  // namespace

std::vector<Node*> Find(std::string_view what) {
  // An empty `what` must find nothing, because it would equal the text of every node that has
  // none.
  return Shown([what](const Node& node) { return !what.empty() && (HasPath(&node, what) || TextOf(node) == what); });
}

std::vector<Node*> All() {
  return Shown([](const Node&) { return true; });
}

std::vector<Control> ControlsInReach() {
  std::vector<Control> controls;
  for (const Node* node : All()) {
    const auto target = node->Get<PointerTarget>();
    if (!target) continue;
    const Vec2 pixels = Camera::WorldToScreen(node->WorldRect().Center());
    // A target with something else on top at its middle is not the one hit, and is left out.
    if (Pointer::HitTest(pixels) == target) controls.push_back({node, node->Path(), pixels});
  }
  return controls;
}

std::optional<Vec2> TapPoint(std::string_view what) {
  std::optional<Vec2> fallback;
  for (const Node* node : Find(what)) {
    // Find returns only nodes with a visible part, so there is always a middle to take.
    const Vec2 point = VisiblePart(*node)->Center();
    if (!Pointer::Reaches(*node, point)) continue;
    if (IsControl(*node)) return point;
    // The first reachable control in tree order wins at once. Without one, the last reachable node
    // stays, as each overwrites the one before.
    fallback = point;
  }
  return fallback;
}

std::string WhyNotTappable(std::string_view what) {
  const auto nodes = Find(what);
  if (nodes.empty()) return "it is not on screen";
  // Of several matches, only the last in tree order is explained.
  const auto cover = Pointer::HitTest(VisiblePart(*nodes.back())->Center());
  return cover ? "it is covered by " + cover->GetNode().Path() : "it takes no taps";
}

std::string Tree() {
  std::string tree;
  for (const Node* node : All()) {
    for (const Node* above = node->Parent(); above; above = above->Parent()) tree += "  ";
    tree += node->Name();
    if (const std::string text = TextOf(*node); !text.empty()) tree += fmt::format(" \"{}\"", text);
    if (const auto picture = node->Get<SpriteRenderer>()) tree += fmt::format(" <{}>", picture->sprite.Name());
    const Rect rect = PixelRect(*node);
    // Screen pixels count upwards but the printed top counts downwards: with a screen 1000 high, a
    // rectangle whose upper edge is at 900 prints a top of 100.
    tree += fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]\n", rect.min.x, Screen::Size().y - rect.max.y, rect.Size().x,
                        rect.Size().y);
  }
  return tree;
}

}  // namespace Quindle::Sight
