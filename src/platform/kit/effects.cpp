/*
 * Builds decorations that move by themselves once made. A continuing motion goes through PlayOn,
 * which hangs a clip player under the piece and lets a setter write each value to the piece, while
 * particles go through Emitter. Pulse, PopIn and Punch scale a piece through its ScaleOverlay,
 * each under a cause of its own, so one does not overwrite another's factor. Both kinds of helper
 * run on the real clock and add IgnoreLayout, so a piece that arranges its children leaves them
 * out.
 */
#include "platform/kit/effects.h"

#include "platform/animation/clip_player.h"
#include "platform/animation/particles.h"
#include "platform/kit/surfaces.h"
#include "platform/ui/layout.h"
#include "platform/ui/scale_overlay.h"

namespace Quindle::Kit {
namespace {

// The player sits on a child of its own: that keeps its real-time clock, and the piece's own player, apart.
void PlayOn(Parent piece, const char* name, float length, Curve curve, Clip::Setter set, bool loops) {
  Clip clip(name, length);
  // The clip runs on the player node but must move the piece, so the setter gets the player's
  // parent. The player therefore has to stay a direct child of the piece.
  clip.Track("", std::move(curve), [set = std::move(set)](Node& player, float value) { set(*player.Parent(), value); });
  Node& player = piece->AddChild(name).SetClock(Clock::Real);
  player.Add<IgnoreLayout>();
  player.Add<ClipPlayer>(clip.Loop(loops));
}

void SetRotation(Node& node, float degrees) { node.SetLocalRotation(degrees); }

Clip::Setter ScaleSetter(ScaleOverlay::Cause cause) {
  return [cause](Node& node, float factor) { ScaleOverlay::On(node).Set(cause, factor); };
}

Ref<Node> Emitter(Parent parent, std::string_view name, const Place& place, ParticleSettings settings) {
  Ref<Node> node = Group(parent, name, place);
  node->SetClock(Clock::Real).Add<IgnoreLayout>();
  node->Add<ParticleEmitter>(std::move(settings));
  return node;
}

Ref<Image> Tinted(Ref<Image> image, Color color) {
  image->color = color;
  return image;
}

}  // namespace

Ref<Image> Spinner(Parent parent, std::string_view name, const Place& place) {
  Ref<Image> spinner = Picture(parent, name, "kit/spinner", place);
  // One turn a second. It is linear and ends a full turn from where it began, so the loop shows
  // neither a jump nor a change of speed.
  PlayOn(spinner, "Spin", 1, Curve::Linear({{0, 0}, {1, -360}}), SetRotation, true);
  return spinner;
}

Ref<Image> Rays(Parent parent, std::string_view name, const Place& place, Color color) {
  Ref<Image> rays = Tinted(Shape(parent, name, "kit/rays", place, {700, 700}), color);
  // 360 degrees in 18 seconds is 20 degrees a second.
  PlayOn(rays, "Spin", 18, Curve::Linear({{0, 0}, {18, -360}}), SetRotation, true);
  return rays;
}

Ref<Image> Glow(Parent parent, std::string_view name, const Place& place, Color color) {
  Ref<Image> glow = Tinted(Shape(parent, name, "kit/glow", place, {400, 400}), color);
  glow->fit = Image::Fit::Stretch;
  return glow;
}

Ref<Node> Twinkles(Parent parent, std::string_view name, const Place& place) {
  Ref<Node> node = Emitter(parent, name, place,
                           {.sprites = {Sprite::Named("kit/sparkle")},
                            .colors = {Color::White(), SUNSHINE},
                            .rate = 6,
                            .lifetime = {0.7f, 1.2f},
                            .size = {30, 70},
                            .rotation = {0},
                            .spin = {-40, 40},
                            .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
  // Emitter places the node without a usual size, so it is placed again with one. This has to come
  // before the next line, which reads the size once: a later resize leaves the area as it was.
  Put(*node, place, {400, 400});
  node->Get<ParticleEmitter>()->settings.area = node->Size();
  return node;
}

// The speed is radius times drag because a particle slowed in proportion to its speed travels
// about speed / drag in all. A radius of 200 gives speeds from 400 to 1000, and so a reach from 80
// to 200.
void SparkleBurst(Parent parent, Vec2 at, float radius) {
  constexpr float DRAG = 5;
  Emitter(parent, "Sparkles", {.at = at},
          {.sprites = {Sprite::Named("kit/sparkle")},
           .colors = {Color::White(), SUNSHINE},
           .burst = 16,
           .lifetime = {0.45f, 0.8f},
           .speed = {radius * DRAG * 0.4f, radius * DRAG},
           .size = {radius * 0.18f, radius * 0.4f},
           .spin = {-180, 180},
           .drag = DRAG,
           .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.1f}},
           .destroyWhenDone = true});
}

// The directions spread 55 degrees to either side of 90, which is straight up; gravity then brings
// the pieces down, and they fade over the last fifth of their life.
void ConfettiBurst(Parent parent, Vec2 at) {
  Emitter(parent, "Confetti", {.at = at},
          {.sprites = {Sprite::Named("kit/confetti")},
           .colors = {SUNSHINE, Color::Hex(0xff5470), Color::Hex(0x4fb4ff), Color::Hex(0x9cf03c), Color::Hex(0xc98bff),
                      Color::Hex(0xff9a2e)},
           .burst = 90,
           .lifetime = {1.8f, 2.8f},
           .speed = {700, 2600},
           .direction = {35, 145},
           .size = {22, 38},
           .spin = {-540, 540},
           .gravity = {0, -1500},
           .drag = 2.4f,
           .alphaOverLife = {{0.8f, 1}, {1, 0}},
           .destroyWhenDone = true});
}

void Pulse(Parent piece, float amount) {
  PlayOn(piece, "Pulse", 1.4f, {{0, 1}, {0.7f, 1 + amount}, {1.4f, 1}}, ScaleSetter(ScaleOverlay::Pulse), true);
}

void Bob(Parent piece, float distance) {
  // Adds only the change since the last call, so that a position set by a layout or another motion
  // is kept: heights of 5 and then 8 add 5 and then 3. The last height is shared because copies of
  // the setter must agree on it.
  const auto lift = [lifted = std::make_shared<float>()](Node& node, float height) {
    node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(0, height - std::exchange(*lifted, height)));
  };
  PlayOn(piece, "Bob", 2, {{0, 0}, {1, distance}, {2, 0}}, lift, true);
}

// Writes the rotation itself, not a difference, so it replaces any tilt the piece had and cannot
// be combined with another motion that rotates it.
void Rock(Parent piece, float degrees) {
  PlayOn(piece, "Rock", 2.2f, {{0, -degrees}, {1.1f, degrees}, {2.2f, -degrees}}, SetRotation, true);
}

void PopIn(Parent piece, float delay) {
  PlayOn(piece, "PopIn", 0, {{delay, 0}, {delay + 0.2f, 1.16f}, {delay + 0.32f, 1}},
         ScaleSetter(ScaleOverlay::Entrance), false);
}

// Jumps to the full swell at once and eases back, dipping a little under 1 on the way because of
// OutBack. A second call during the motion starts again from 1 + amount, so quick repeats do not
// add up.
void Punch(Parent piece, float amount) {
  ScaleOverlay& scale = ScaleOverlay::On(*piece);
  scale.Set(ScaleOverlay::Punch, 1 + amount);
  scale.EaseTo(ScaleOverlay::Punch, 1, 0.3f, Ease::OutBack);
}

}  // namespace Quindle::Kit
