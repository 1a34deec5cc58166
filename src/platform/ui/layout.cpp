/*
 * Sizes nodes to their content and places children in rows, columns and grids. Enabled elements
 * register with one system, which arranges them from the innermost out, so a parent measures
 * children that already have their sizes. Each Arrange of a row, column or grid measures its
 * content, lets FitAround size the node, and then places the children in the room that is left.
 * Passes repeat while the layout revision keeps changing.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/ui/text.h"

namespace Quindle {
namespace {

constexpr float SIZE_TOLERANCE = 0.01f;
// A grid resizes children that have been arranged already, so nested ones need further passes.
constexpr int MOST_PASSES = 6;

int LevelOf(const Node& node) { return node.Parent() ? LevelOf(*node.Parent()) + 1 : 0; }

class LayoutSystem : public Object {
 public:
  LayoutSystem() { Engine::On(Phase::Layout).Add(*this, &LayoutSystem::Settle); }

  void Settle() {
    for (int pass = 0; pass < MOST_PASSES && m_settledRevision != Node::LayoutRevision(); ++pass) {
      // Noted before arranging, so that a change made during this pass calls for another one.
      m_settledRevision = Node::LayoutRevision();
      // Working on a copy lets Arrange enable or disable elements without upsetting the loop.
      // Levels are negated, so level 3 sorts as -3, ahead of level 1.
      std::vector<std::pair<int, Ref<LayoutElement>>> innermostFirst;
      for (const Ref<LayoutElement>& element : elements) {
        if (element) innermostFirst.emplace_back(-LevelOf(element->GetNode()), element);
      }
      std::ranges::sort(innermostFirst, {}, [](const auto& entry) { return entry.first; });
      for (const auto& [level, element] : innermostFirst) element->Arrange();
    }
  }

  std::vector<Ref<LayoutElement>> elements;

 private:
  std::uint64_t m_settledRevision = 0;
};

bool IsStretched(const Node& node, int axis) { return node.AnchorMin()[axis] != node.AnchorMax()[axis]; }

}  // namespace

void LayoutElement::SettleAll() { PerLaunch<LayoutSystem>().Settle(); }

void LayoutElement::OnEnable() {
  PerLaunch<LayoutSystem>().elements.emplace_back(this);
  Node::InvalidateLayout();
}

void LayoutElement::OnDisable() { std::erase(PerLaunch<LayoutSystem>().elements, this); }

void LayoutElement::Resize(Node& node, Vec2 size) {
  if (glm::distance(node.Size(), size) > SIZE_TOLERANCE) node.SetSize(size);
}

std::vector<Node*> ChildLayout::ArrangedChildren() const {
  std::vector<Node*> children = GetNode().Children();
  std::erase_if(children, [](const Node* child) {
    return !child->ActiveSelf() || child->Doomed() || child->Get<IgnoreLayout>();
  });
  return children;
}

// With y upward, left and bottom padding belong to the minimum corner. Content of 100 by 40 with
// 10 on each side makes a fitted node 120 by 60. An axis that is not fitted keeps its size, so its
// room can differ from the content.
Rect ChildLayout::FitAround(Vec2 contentSize) {
  Node& node = GetNode();
  const Vec2 before(padding.left, padding.bottom);
  const Vec2 after(padding.right, padding.top);
  const Vec2 fitted = contentSize + before + after;
  Resize(node, {fitWidth ? fitted.x : node.Size().x, fitHeight ? fitted.y : node.Size().y});
  const Rect rect = node.LocalRect();
  return {rect.min + before, rect.max - after};
}

// Corrects for the pivot: if a child's rectangle has its centre at (20, 10) in its own space, the
// child goes that far left of and below the wanted centre.
void ChildLayout::PutCentre(Node& child, Vec2 centre) { child.SetLocalPosition(centre - child.LocalRect().Center()); }

void LinearLayout::Arrange() {
  const int along = direction == Direction::Row ? 0 : 1;
  const int across = 1 - along;
  const std::vector<Node*> children = ArrangedChildren();

  Vec2 content(0);
  for (const Node* child : children) {
    content[along] += child->Size()[along] + (child == children.front() ? 0 : spacing);
    // A stretched child takes its size from the node, so counting it would let the node's old size
    // hold up the new one.
    if (!IsStretched(*child, across)) content[across] = std::max(content[across], child->Size()[across]);
  }
  const Rect room = FitAround(content);

  const float forward = direction == Direction::Row ? 1 : -1;
  const float start = room.min[along] + (room.Size()[along] - content[along]) * alignment[along];
  // A column starts at the top and moves down: with room from 0 to 100, content of 60 and
  // alignment 0.5, start is 20 and the cursor begins at 80.
  float cursor = direction == Direction::Row ? start : start + content[along];
  for (Node* child : children) {
    const Vec2 size = child->Size();
    Vec2 centre = room.min + (room.Size() - size) * alignment + size / 2.f;
    if (IsStretched(*child, across)) centre = child->LocalPosition() + child->LocalRect().Center();
    centre[along] = cursor + forward * size[along] / 2;
    PutCentre(*child, centre);
    cursor += forward * (size[along] + spacing);
  }
}

void GridLayout::Arrange() {
  const std::vector<Node*> children = ArrangedChildren();
  const int count = static_cast<int>(children.size());
  const int perRow = std::max(columns, 1);
  const Vec2 pitch = cellSize + spacing;
  // The row count rounds up: 7 children in 3 columns make 3 rows. The last cell has no spacing
  // after it, and without children the clamp turns the negative result into 0.
  const Vec2 content =
      glm::max(Vec2(std::min(count, perRow), (count + perRow - 1) / perRow) * pitch - spacing, Vec2(0));
  const Rect room = FitAround(content);

  const float top = room.min.y + (room.Size().y - content.y) * alignment.y + content.y;
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    const float rowWidth = std::min(perRow, count - row * perRow) * pitch.x - spacing.x;
    const float left = room.min.x + (room.Size().x - rowWidth) * alignment.x;
    Resize(*children[i], cellSize);
    PutCentre(*children[i], {left + (i % perRow) * pitch.x + cellSize.x / 2, top - row * pitch.y - cellSize.y / 2});
  }
}

// The node must also have a Text. In Height mode the text is measured at the node's present width,
// otherwise at the limit.
void FitToText::Arrange() {
  Node& node = GetNode();
  const Vec2 size = node.Size();
  const Vec2 preferred = node.Get<Text>()->PreferredSize(sides == Sides::Height ? size.x : maxWidth);
  // A text that does not wrap shrinks into the limit instead.
  const float width = maxWidth > 0 ? std::min(preferred.x, maxWidth) : preferred.x;
  Resize(node, {sides == Sides::Height ? size.x : width, sides == Sides::Width ? size.y : preferred.y});
}

}  // namespace Quindle
