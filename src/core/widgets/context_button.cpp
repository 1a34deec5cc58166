/*
 * Builds a node that carries two bubbles, one below its origin and one above, whose buttons both
 * lead to BtnDelegate. Show stores the callback and the frame, picks one bubble and activates the
 * node. A click runs the callback and closes; OnUpdate closes on a pointer release in any other
 * frame.
 */
#include "core/widgets/context_button.h"

#include "platform/input/input.h"
#include "platform/kit/kit.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace Quindle {

ContextButton& ContextButton::Create(Node& parent, std::string name, const Kit::Label& label) {
  Node& node = Node::Build(std::move(name), &parent, [&](Node& root) {
    auto& context = root.Add<ContextButton>();
    const auto addPanel = [&](std::string_view panelName, float y, Kit::Anchor tail) {
      const auto bubble = Kit::Bubble(root, panelName, {.at = {0, y}, .size = {420, 180}}, {}, tail);
      Kit::Button(bubble, "Action", Kit::Blue, {.size = {350, 120}}, label)
          ->onClick.Add(context, &ContextButton::BtnDelegate);
      return Ref(bubble->GetNode());
    };
    context.topNodePanel = addPanel("TopNodePanel", -140, Kit::Top);
    context.bottomNodePanel = addPanel("BottomNodePanel", 140, Kit::Bottom);
  });
  return *node.Get<ContextButton>();
}

void ContextButton::OnCreate() {
  // Show sets the callback before it activates the node, so an OnCreate run by that activation
  // leaves it open.
  if (!m_callback) Close();
}

void ContextButton::Show(Vec2 pos, std::function<void()> callback) {
  m_callback = std::move(callback);
  m_shownInFrame = Time::FrameCount();
  const bool upperHalf = Camera::WorldToScreen(pos).y > Screen::Size().y / 2;
  topNodePanel->SetActive(upperHalf);
  bottomNodePanel->SetActive(!upperHalf);
  GetNode().SetPosition(pos).SetActive(true);
}

void ContextButton::BtnDelegate() {
  // The copy keeps the function alive while it runs, even if it calls Show and so replaces
  // m_callback.
  if (const auto callback = m_callback) callback();
  Close();
}

void ContextButton::OnUpdate() {
  // Without this, a release in the frame of the Show call would close the button at once.
  const bool isJustShown = m_shownInFrame == Time::FrameCount();
  if (Input::PointerUp() && !isJustShown) Close();
}

}  // namespace Quindle
