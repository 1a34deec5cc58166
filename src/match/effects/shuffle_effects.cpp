/*
 * Builds the node of a hopping piece with its squash clips, and the clock that opens a timed
 * level. The child names and their order are a contract: the clips find "Body" by name, and the
 * reshuffle paints the first renderer in the old colour and the second in the new one.
 */
#include "match/effects/shuffle_effects.h"

#include <string>

#include "board/pieces/item.h"
#include "match/effects/effect_parts.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace Quindle::Fx {
namespace {

constexpr float CLOCK_SHOW_TIME = 1.2f;

// The body stands at the piece's own scale, so that the hop's root can take the scale of a piece on the board.
Clip Squash(std::string name, const std::vector<Curve::Key>& widths) {
  Curve width;
  Curve height;
  for (const auto [time, value] : widths) {
    // Width and height add up to 2, so a piece that widens to 1.22 flattens to 0.78. Both are
    // divided by the piece's scale, which the root already carries.
    width.AddKey(time, value / Item::SCALE);
    height.AddKey(time, (2 - value) / Item::SCALE);
  }
  return Clip(std::move(name)).ScaleX("Body", width).ScaleY("Body", height);
}

}  // namespace

void NoMoreMatchBlend(Node& root) {
  root.SetSorting(Layer::Effects);
  Node& body = root.AddChild("Body").SetLocalScale(1 / Item::SCALE);
  body.AddChild("Old").Add<SpriteRenderer>();
  body.AddChild("New").Add<SpriteRenderer>();
  root.Add<ClipPlayer>();
}

Clip NoMoreMatchTakeOff() { return Squash("TakeOff", {{0, 1}, {0.17f, 1.22f}, {0.3f, 0.85f}, {0.5f, 1}}); }

Clip NoMoreMatchLanding() { return Squash("Land", {{0, 1}, {0.1f, 1.2f}, {0.24f, 1}}); }

void RingingClock(Node& root) {
  root.SetSorting(Layer::Flights).SetPosition(Camera::View().Center());
  Node& show = root.AddChild("Show");
  Light(show, "sunburst", Vec2(6), GOLD);
  Picture(show, "clock", Vec2(3)).SetName("Clock");
  Curve ringing{{0.2f, 0}};
  // Swings to alternate sides every 0.06 seconds, from -12 at 0.26 to -12 at 0.86, and comes to
  // rest at 0.95.
  for (int beat = 1; beat < 12; ++beat) ringing.AddKey(0.2f + beat * 0.06f, beat % 2 == 0 ? 12 : -12);
  // The clip bears the node's name because the level start looks it up by that name and takes its
  // length as the time to show.
  Clip clip = Clip(root.Name())
                  .Scale("Show", {{0, 0}, {0.2f, 1.15f}, {0.3f, 1}, {1, 1}, {CLOCK_SHOW_TIME, 0}})
                  .Rotation("Show/Clock", ringing.AddKey(0.95f, 0));
  root.Add<ClipPlayer>(clip).AddClip(std::move(clip));
}

}  // namespace Quindle::Fx
