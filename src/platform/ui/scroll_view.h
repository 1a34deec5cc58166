// A masked window on content that is dragged, flung and wheeled along one axis, and springs back at its ends.
// Its node is the viewport. It makes the child "Content", which hangs from the top (or left) edge and is as wide (or
// tall) as the viewport: give that a layout, or a size. The content's anchored y (or -x) is the offset.
#pragma once

#include <optional>

#include "platform/base/event.h"
#include "platform/ui/pointer.h"

namespace Quindle {

class ScrollView : public PointerTarget {
 public:
  enum class Axis { Vertical, Horizontal };

  explicit ScrollView(Axis axis = Axis::Vertical);

  Node& Content() const { return *m_content; }

  // How far it is scrolled from the start, in the node's units.
  float Offset() const;
  float MaxOffset() const;
  // These settle layouts first, keep within the content, and end any motion.
  void SetOffset(float offset);
  void GlideTo(float offset);
  // Brings a descendant of the content to the middle.
  void ScrollIntoView(const Node& node);
  // 1 at the top and 0 at the bottom.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);
  void StopMovement();
  // Dragged, flung or gliding.
  bool IsMoving() const { return m_dragging || m_target || m_velocity != 0; }

  bool TakesDrag(Vec2 movement) const override;
  void OnDrag(Vec2 point, Vec2 movement) override;
  void OnDragEnd() override { m_dragging = false; }
  bool OnWheel(float notches) override;
  void OnDisable() override { StopMovement(); }
  void OnLateUpdate() override;

  // Whether the player can move it.
  bool scrollable = true;

 protected:
  float Velocity() const { return m_velocity; }

 private:
  float Forward(Vec2 vector) const { return m_axis == Axis::Vertical ? vector.y : -vector.x; }
  float Within(float offset) const;
  void MoveTo(float offset);

  Axis m_axis;
  Ref<Node> m_content;
  bool m_dragging = false;
  float m_velocity = 0;
  std::optional<float> m_target;
};

}  // namespace Quindle
