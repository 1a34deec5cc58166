// Components that size their node or place its children. They settle in the layout phase of a frame in which
// something changed, innermost first.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class Text;

class LayoutElement : public Component {
 public:
  // For code that needs sizes and positions before the frame ends.
  static void SettleAll();

  virtual void Arrange() = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Leaves layouts settled when the size is the same.
  static void Resize(Node& node, Vec2 size);
};

// A child with this keeps its own place in a row, column or grid: a background, a badge.
class IgnoreLayout : public Component {};

struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// What rows, columns and grids share. After changing a field of a live one, call Node::InvalidateLayout.
class ChildLayout : public LayoutElement {
 public:
  Padding padding;
  // Where the children gather in spare room, as fractions: (0, 1) is the top left.
  Vec2 alignment{0.5f};
  // Whether the node takes the width, and the height, of its content.
  bool fitWidth = false;
  bool fitHeight = false;

 protected:
  std::vector<Node*> ArrangedChildren() const;
  // Fits the node to content of that size, and returns the room inside the padding.
  Rect FitAround(Vec2 contentSize);
  static void PutCentre(Node& child, Vec2 centre);
};

// Left to right, or top to bottom. Children keep their sizes; one stretched across the line keeps its place there.
class LinearLayout : public ChildLayout {
 public:
  enum class Direction { Row, Column };

  explicit LinearLayout(Direction direction, float spacing = 0) : direction(direction), spacing(spacing) {}

  void Arrange() override;

  Direction direction;
  float spacing;
};

// Row by row; children get the size of a cell, and a short last row is aligned like the whole.
class GridLayout : public ChildLayout {
 public:
  GridLayout(int columns, Vec2 cellSize, Vec2 spacing) : columns(columns), cellSize(cellSize), spacing(spacing) {}

  void Arrange() override;

  int columns;
  Vec2 cellSize;
  Vec2 spacing;
};

// Gives a text's node the height of its lines, or its width up to a limit, or both.
class FitToText : public LayoutElement {
 public:
  enum class Sides { Height, Width, Both };

  explicit FitToText(Sides sides = Sides::Height, float maxWidth = 0) : sides(sides), maxWidth(maxWidth) {}

  void Arrange() override;

  Sides sides;
  // 0: no limit.
  float maxWidth;
};

}  // namespace Quindle
