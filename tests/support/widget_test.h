// A fixture with a canvas, and a finger and a keyboard that use the real input path.
#pragma once

#include "platform/input/input.h"
#include "platform/kit/kit.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"
#include "support/engine_test.h"

namespace Quindle {

class WidgetTest : public EngineTest {
 protected:
  // Points are in reference pixels from the middle of the canvas.
  Vec2 Pixels(Vec2 point) const { return Camera::WorldToScreen(canvas.ToWorld().Point(point)); }
  Rect RectOf(Kit::Parent piece) const { return canvas.ToWorld().Inverse().Bounds(piece->WorldRect()); }

  void Finger(Vec2 point, bool down) {
    Input::FeedPointerButton(Pixels(point), down);
    Frames(1);
  }
  // As a person does, who taps what they have seen: what has only just appeared under the point is given its moment.
  void SeeFirst(Vec2 point) {
    for (Ref<PointerTarget> there; (there = Pointer::HitTest(Pixels(point))) && !there->Settled();) Frames(1);
  }
  void Tap(Vec2 point, int heldFrames = 0) {
    SeeFirst(point);
    Finger(point, true);
    Frames(heldFrames);
    Finger(point, false);
  }
  void Drag(Vec2 from, Vec2 to, int frames, int restingFrames = 0) {
    SeeFirst(from);
    Finger(from, true);
    for (int frame = 1; frame <= frames; ++frame) {
      Input::FeedPointerMove(Pixels(Lerp(from, to, static_cast<float>(frame) / frames)));
      Frames(1);
    }
    Frames(restingFrames);
    Finger(to, false);
  }
  void Type(std::initializer_list<Input::Keystroke> keystrokes) {
    for (const Input::Keystroke& keystroke : keystrokes) Input::FeedKeystroke(keystroke);
    while (Input::Pending()) Frames(1);
  }

  // Appends the mark to `heard` whenever the event is raised.
  template <class... Args>
  void Note(Event<Args...>& event, std::string mark) {
    event.Add(canvas, [this, mark] { heard += mark; });
  }

  Node& canvas = Node::Create("Canvas").Add<Canvas>().GetNode();
  std::string heard;
};

}  // namespace Quindle
