/*
 * Divides the safe rectangle by the screen's size to get anchors, and sets them only when they
 * differ.
 */
#include "platform/ui/safe_area.h"

#include "platform/render/screen.h"

namespace Quindle {

void SafeArea::Arrange() {
  const Vec2 min = Screen::SafeArea().min / Screen::Size();
  const Vec2 max = Screen::SafeArea().max / Screen::Size();
  Node& node = GetNode();
  if (node.AnchorMin() != min || node.AnchorMax() != max) node.SetAnchors(min, max);
}

}  // namespace Quindle
