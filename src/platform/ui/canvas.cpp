#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"

namespace Quindle {

Canvas::Canvas() {
  if (!GetNode().OwnSortingLayer()) GetNode().SetSortingLayer(Layer::Hud);
  Fit();
  // Before the frame's updates too, so that whatever measures a widget in the frame of a resize measures it for the
  // screen as it is now.
  Engine::On(Phase::Input).Add(*this, &Canvas::Fit);
  Engine::On(Phase::Layout).Add(*this, &Canvas::Fit);
}

void Canvas::OnEnable() {
  if (std::exchange(m_hidden, false)) GetNode().SetAlpha(1);
  Fit();
}

void Canvas::OnDisable() {
  if (Enabled()) return;
  m_hidden = true;
  GetNode().SetAlpha(0);
}

void Canvas::Fit() {
  Node& node = GetNode();
  const Vec2 screen = Screen::Size();
  const Vec2 size = screen / std::min(screen.x / REFERENCE_SIZE.x, screen.y / REFERENCE_SIZE.y);
  if (node.SizeDelta() != size) node.SetSizeDelta(size);

  const Rect view = Camera::View();
  node.SetWorldScale(Vec2(view.Size().y / size.y)).SetPosition(view.Center());
}

}  // namespace Quindle
