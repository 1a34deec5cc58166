/*
 * Builds the visible side of the in-level tutorial under one root node: a dark layer, a narration
 * node with three character panels, and a pointer made of a hand and a ripple. APFtueLayout adds
 * the APFtueManager to the root and stores these parts in its fields, where the steps later find
 * them, so the fields must be filled before the manager's OnStart begins the first step. The parts
 * start inactive. The helpers turn a few times and positions into the pointer's looping clips.
 */
#include "board/cell_size.h"
#include "core/widgets/narrator_panel.h"
#include "level/tutorial/ap_ftue_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/kit/kit.h"
#include "platform/render/sprite_renderer.h"

namespace Quindle {
namespace {

void AddCharacterPanel(Node& narration, std::string_view name, float y, Kit::Anchor anchor) {
  AddNarratorPanel(narration, name, y, anchor, 340).Find("Speech/More")->SetActive(false);
}

// The hand comes down at each of these times, and a ripple spreads.
Clip Taps(const char* name, std::initializer_list<float> times, float degrees = 0) {
  // For the double tap, with times 0.35 and 0.62, the hand starts down at 0.24, is down at 0.35,
  // up again at 0.51 and down at 0.62, and the first ripple has faded by 0.59. Times must ascend
  // with at least 0.25 between them, or a fade's last key would land after the next ripple's
  // first.
  Curve press{{0, 1.15f}};
  Curve ripple, rippleAlpha{{0, 0}};
  for (const float time : times) {
    press.AddKey(time - 0.11f, 1.15f).AddKey(time, 0.88f);
    ripple.AddKey(time, 0.3f).AddKey(time + 0.24f, 1.2f);
    rippleAlpha.AddKey(time - 0.01f, 0).AddKey(time, 1).AddKey(time + 0.24f, 0);
  }
  const float end = *std::rbegin(times);
  return Clip(name, end + 0.6f)
      .X("Hand", {{0, 0}})
      .Y("Hand", {{0, 0}})
      .Alpha("Hand", {{0, 1}})
      .Rotation("Hand", {{0, degrees}})
      .Scale("Hand", press.AddKey(end + 0.25f, 1.15f))
      .Scale("Ripple", ripple)
      .Alpha("Ripple", rippleAlpha)
      .Loop();
}

Clip Slide(const char* name, Vec2 from, Vec2 to, Curve scale, Curve alpha, float back) {
  // `back` says how far the hand returns by 1.4: 1 brings it to `from`, so the loop closes without
  // a jump, and 0 leaves it at `to`, where Swipe hides the jump by fading the hand out.
  return Clip(name)
      .X("Hand", {{0.35f, from.x}, {0.95f, to.x}, {1.4f, Lerp(to.x, from.x, back)}})
      .Y("Hand", {{0.35f, from.y}, {0.95f, to.y}, {1.4f, Lerp(to.y, from.y, back)}})
      .Rotation("Hand", {{0, 0}})
      .Scale("Hand", std::move(scale))
      .Alpha("Hand", std::move(alpha))
      .Alpha("Ripple", {{0, 0}})
      .Loop();
}

Clip Swipe(const char* name, Vec2 direction) {
  return Slide(name, {0, 0}, direction * CELL, {{0, 1.2f}, {0.3f, 0.92f}, {1, 0.92f}, {1.3f, 1.2f}},
               {{0, 0}, {0.15f, 1}, {1.15f, 1}, {1.4f, 0}}, 0);
}

ClipPlayer& AddPointer(Node& root) {
  using namespace PointerClips;
  Node& pointer = root.AddChild("LevelPointer").SetSortingOrder(APFtueManager::NARRATION_ORDER + 1).SetActive(false);
  pointer.AddChild("Ripple").Add<SpriteRenderer>("level/ring").size = Vec2(1.3f * CELL);
  // The fingertip is the hand's origin.
  pointer.AddChild("Hand").AddChild("Glove").SetLocalPosition({0.62f, -0.8f}).Add<SpriteRenderer>("level/glove");
  return pointer.Add<ClipPlayer>()
      .AddClip(Slide(POINT, {0.4f, -0.7f}, {0.25f, -0.4f}, {{0, 1}}, {{0, 1}}, 1))
      .AddClip(Taps(TAP, {0.4f}))
      .AddClip(Taps(TAP_FROM_ABOVE, {0.4f}, 110))
      .AddClip(Taps(DOUBLE_TAP, {0.35f, 0.62f}))
      .AddClip(Swipe(SWIPE_LEFT, {-1, 0}))
      .AddClip(Swipe(SWIPE_RIGHT, {1, 0}))
      .AddClip(Swipe(SWIPE_UP, {0, 1}))
      .AddClip(Swipe(SWIPE_DOWN, {0, -1}));
}

}  // namespace

void APFtueLayout(Node& root) {
  auto& tutorial = root.SetSortingOrder(APFtueManager::DARK_ORDER).Add<APFtueManager>();
  // It stops no press: the board and the buttons ask the tutorial themselves.
  Node& dark = Kit::Group(root, "DarkLayer", Kit::Fill(-400))->SetActive(false);
  tutorial.darkLayer = dark.Add<Image>(Color::Hex(0x070b2a, 0));
  dark.Add<ClipPlayer>(Clip("FadeIn").Alpha("", {{0, 0}, {0.2f, 1}}));

  tutorial.narrationPanel =
      Kit::Group(root, "LevelNarration")->SetSortingOrder(APFtueManager::NARRATION_ORDER).SetActive(false);
  // Scripts name these panels in a step's first entry, so a renamed panel makes the steps that use
  // it malformed.
  AddCharacterPanel(*tutorial.narrationPanel, "Top", -260, Kit::Top);
  AddCharacterPanel(*tutorial.narrationPanel, "Middle", 0, Kit::Centre);
  AddCharacterPanel(*tutorial.narrationPanel, "Bottom", 240, Kit::Bottom);
  tutorial.pointerObj = AddPointer(root);
}

}  // namespace Quindle
