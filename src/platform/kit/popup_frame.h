// The standard popup: a dim backdrop, and a framed sheet of paper with a title ribbon and a close
// button, which springs open and shrinks away on real time.
#pragma once

#include "platform/base/event.h"
#include "platform/kit/label.h"
#include "platform/kit/place.h"
#include "platform/kit/theme.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quindle::Kit {

// On a popup's root, beside the Animator whose clips raise these events. The opening clip plays at
// each activation; the animator's trigger "ClosePopup" plays the closing one.
class PopupMotion : public Component {
 public:
  Event<> opened;
  Event<> closed;
};

struct PopupStyle {
  Label title{};
  Vec2 size{920, 1000};  // of the frame; the paper is 72 narrower and 132 lower
  Tone frame = Tone::Blue;
  Tone ribbon = Tone::Red;
  bool closeButton = true;
  bool paper = true;  // false: content lies on the bare frame
  Vec2 at{0, 0};
};

struct PopupParts {
  Ref<PopupMotion> motion;
  Ref<Quindle::Button> backdrop;  // "Dim": a tap outside the window
  Ref<Node> window;               // "Window": everything that springs; use it for what overlaps the frame
  Ref<Node> content;              // "Window/Content": the paper; the ribbon covers its top 10 pixels
  Ref<Text> title;
  Ref<Quindle::Button> close;  // "Window/Close"; none without `closeButton`
};

// Builds the frame in `root`, which it stretches over its parent.
PopupParts PopupFrame(Parent root, const PopupStyle& style);

// Backdrop and clips only, for rewards and full-screen popups: `content` is the window, which fills the
// root; there is no title and no close button.
PopupParts BarePopup(Parent root, float dimOpacity = 0.82f);

}  // namespace Quindle::Kit
