/*
 * Builds popups from two children of a root, "Dim" and "Window", which the opening and closing
 * clips find by those names. AnimatedWindow makes this core for both public functions; PopupFrame
 * then furnishes the window, while BarePopup leaves it empty. Each clip ends by raising an event
 * of the PopupMotion on the same root.
 */
#include "platform/kit/popup_frame.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/kit/buttons.h"
#include "platform/kit/surfaces.h"
#include "platform/kit/texts.h"
#include "platform/ui/canvas_group.h"

namespace Quindle::Kit {
namespace {

constexpr float OPEN_SECONDS = 0.36f;
constexpr float CLOSE_SECONDS = 0.22f;

// Width and height overshoot and settle slightly out of step: 1.07 at 0.16 seconds, 1.06 at 0.19.
// The event shares the time of the last keys, so listeners hear it when the window has reached
// full size.
Clip Opening() {
  return Clip("Open")
      .Alpha("Dim", {{0, 0}, {0.2f, 1}})
      .Alpha("Window", Curve::Linear({{0, 0}, {0.08f, 1}}))
      .ScaleX("Window", {{0, 0.6f}, {0.16f, 1.07f}, {0.27f, 0.985f}, {OPEN_SECONDS, 1}})
      .ScaleY("Window", {{0, 0.5f}, {0.19f, 1.06f}, {0.29f, 0.985f}, {OPEN_SECONDS, 1}})
      .Event(OPEN_SECONDS, [](Node& root) { root.Get<PopupMotion>()->opened.Raise(); });
}

Clip Closing() {
  return Clip("Close")
      .Alpha("Dim", {{0.06f, 1}, {CLOSE_SECONDS, 0}})
      .Alpha("Window", {{0.12f, 1}, {CLOSE_SECONDS, 0}})
      .Scale("Window", {{0, 1}, {0.07f, 1.05f}, {CLOSE_SECONDS, 0.65f}})
      .Event(CLOSE_SECONDS, [](Node& root) { root.Get<PopupMotion>()->closed.Raise(); });
}

PopupParts AnimatedWindow(Node& root, float dimOpacity, const Place& place) {
  root.Stretch().SetClock(Clock::Real);
  PopupParts parts;
  parts.backdrop = Dim(root, "Dim", dimOpacity)->GetNode().Add<Quindle::Button>();
  parts.backdrop->squashes = false;
  // PopupFrame later replaces the content with an inner node.
  parts.content = parts.window = Group(root, "Window", place);
  parts.motion = root.Add<PopupMotion>();

  CanvasGroup& group = root.GetOrAdd<CanvasGroup>();
  Animator& animator = root.Add<Animator>().AddState(Opening()).AddState(Closing()).OnTrigger("ClosePopup", "Close");
  // Input stops as soon as the closing state is entered, not when its clip ends. Entering another
  // state turns it on again, so a reopened popup responds.
  animator.stateEntered.Add(group, [&group](const std::string& state) { group.interactable = state != "Close"; });
  return parts;
}

}  // namespace

PopupParts PopupFrame(Parent root, const PopupStyle& style) {
  PopupParts parts = AnimatedWindow(*root, 0.74f, {.at = style.at, .size = style.size});
  // Built from back to front, since later siblings are drawn over earlier ones.
  Panel(parts.window, "Frame", style.frame, Fill());
  const Place inside = Fill(36, 80, 36, 52);
  parts.content =
      style.paper ? Ref(Paper(parts.window, "Content", inside)->GetNode()) : Group(parts.window, "Content", inside);

  // The ribbon leaves 95 free at each side up to a width of 780: a frame of 920 gets 730. The
  // height of 0 takes the ribbon's usual 170.
  const Place top{.at = {0, -12}, .size = {std::min(style.size.x - 190, 780.f), 0}, .anchor = Top};
  parts.title = LabelOf(Ribbon(parts.window, "Ribbon", style.ribbon, top, style.title));
  if (style.closeButton) parts.close = CloseButton(parts.window);
  return parts;
}

PopupParts BarePopup(Parent root, float dimOpacity) { return AnimatedWindow(*root, dimOpacity, Fill()); }

}  // namespace Quindle::Kit
