/*
 * Builds the look of each detonation and pair combination by hanging ready-made parts under a node
 * that the caller supplies. A function adds its parts in one go and returns; all timing lives in
 * the parts' clips and emitters, so nothing here is updated per frame. The larger blasts start
 * from a shared explosion scaled by one radius, then add wider rings, rays and confetti in their
 * own colours. Picture and ring sizes are full widths in cells, while the reach of particles is
 * measured from the centre.
 */
#include "match/effects/blast_effects.h"

#include "match/effects/effect_parts.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/particles.h"

namespace Quindle::Fx {
namespace {

// `radius` is that of the cleared area, in cells.
void Explosion(Node& root, float radius, Color color) {
  // The cast drops the fraction: a radius of 1.4 gives 8 puffs of smoke and 12 sparks, a radius of
  // 2.5 gives 15 and 19.
  const int amount = static_cast<int>(radius * 6);
  Smoke(root, amount, radius * 0.8f);
  Flash(root, radius * 3, color);
  Shockwave(root, radius * 2.4f, color);
  Fireball(root, radius * 1.5f);
  Sparks(root, amount + 4, radius * 1.2f, {GOLD, color, Color::White()});
}

void Spin(Node& node, float secondsPerTurn) {
  // The curve is linear and covers exactly one full turn, so the loop joins without a jump or a
  // change of speed.
  node.Add<ClipPlayer>(Clip("Spin").Rotation("", Curve::Linear({{0, 0}, {secondsPerTurn, -360}})).Loop());
}

// Overshoots to 115% at 70% of the time and then settles at full size; for 0.25 seconds the peak
// is at 0.175.
Clip Swell(float seconds) { return Clip("Swell").Scale("", {{0, 0}, {seconds * 0.7f, 1.15f}, {seconds, 1}}); }

}  // namespace

void Stripes(Node& root) {
  // The beam is 20 cells wide and grows from its middle, so each tip covers 10 cells. Dividing
  // that distance by ROCKET_SPEED keeps the tips level with the two rockets; a new width needs the
  // 10 changed to half of it.
  Light(root, "beam", {20, 1.1f}, SKY)
      .Add<ClipPlayer>(Clip("Beam")
                           .ScaleX("", Curve::Linear({{0, 0}, {10 * CELL / ROCKET_SPEED, 1}}))
                           .ScaleY("", {{0.15f, 1}, {0.6f, 0.1f}})
                           .Alpha("", {{0.3f, 0.55f}, {0.6f, 0}}));
  Flash(root, 2.4f, SKY);
  CrowdedStripes(root);
}

void CrowdedStripes(Node& root) {
  Rocket(root, 1);
  Rocket(root, -1);
}

// Both parts are drawn without additive blending, so overlapping copies do not brighten each
// other.
void CrowdedBlast(Node& root) {
  Fireball(root, 2.4f);
  Confetti(root, 8, 2.2f, {GOLD, FIRE, EMBER});
}

void Firecracker(Node& root) {
  Explosion(root, 1.4f, PINK);
  Confetti(root, 16, 1.8f, {PINK, GOLD, Color::White()});
}

void Explosive(Node& root) {
  Explosion(root, 2.5f, FIRE);
  Confetti(root, 14, 3, {GOLD, FIRE});
}

void TNT(Node& root) {
  Explosion(root, 2.9f, EMBER);
  Sunburst(root, 8, FIRE);
  // A second ring that chases the explosion's own: that one is 2.9 * 2.4 = 6.96 cells wide and
  // starts at once, this one is wider and starts 0.1 seconds later.
  Shockwave(root, 8.5f, GOLD, 0.1f);
  Confetti(root, 26, 3.6f, {EMBER, Color::Hex(0xe01f3d), GOLD});
}

void RainbowBurst(Node& root) {
  Flash(root, 5, Color::White());
  Sunburst(root, 6, VIOLET);
  Shockwave(root, 6, SKY);
  Shockwave(root, 5, PINK, 0.08f);
  Confetti(root, 36, 3, RainbowPalette());
}

void RainbowGlow(Node& root) {
  Light(root, "glow", Vec2(2.8f), VIOLET);
  Spin(Light(root, "sunburst", Vec2(3.6f), GOLD), 2);
  Spin(Light(root, "sunburst", Vec2(2.8f), SKY), 1.2f);
  // The swell scales the root and with it all the lights, while each sunburst turns by its own
  // player. A scale that the caller sets on this root would be overwritten by the clip.
  root.Add<ClipPlayer>(Swell(0.25f));
}

void RainbowItemGlow(Node& root) {
  Light(root, "ring", Vec2(1.3f), GOLD);
  Spin(Light(root, "sunburst", Vec2(1.9f), GOLD.WithAlpha(0.25f)), 1.5f);
  root.Add<ClipPlayer>(Swell(0.16f));
}

void RainbowItemBurst(Node& root) {
  Flash(root, 1.8f, GOLD);
  Sparks(root, 6, 0.9f, RainbowPalette());
}

void RainbowRay(Node& root) {
  // Picture multiplies sizes by CELL, so 1 / CELL comes out as one world unit. Moving the picture
  // by half of that puts its near end on the node, and a caller can then stretch the ray by
  // scaling the root along x.
  Picture(root, "ray", {1 / CELL, 0.26f})
      .SetLocalPosition({0.5f, 0})
      .Add<ClipPlayer>(Clip("Ray").ScaleY("", {{0, 0.5f}, {0.15f, 1}, {0.42f, 0}}));
}

void StripedStriped(Node& root) {
  Flash(root, 5, SKY);
  Sunburst(root, 5, Color::White());
  Shockwave(root, 4.5f, SKY);
  Sparks(root, 18, 2.2f, {SKY, Color::White()});
}

void ExplosiveStriped(Node& root) {
  Explosion(root, 2.2f, FIRE);
  Shockwave(root, 8, SKY, 0.06f);
}

void ExplosiveFirecracker(Node& root) {
  Explosion(root, 3.2f, PINK);
  Shockwave(root, 7, FIRE, 0.1f);
  Confetti(root, 30, 3.8f, {PINK, GOLD, FIRE});
}

void ExplosiveExplosive(Node& root) {
  Explosion(root, 3.7f, FIRE);
  Sunburst(root, 10, GOLD);
  Shockwave(root, 10, EMBER, 0.1f);
  Confetti(root, 30, 4.4f, {GOLD, FIRE, EMBER});
}

void FirecrackerFirecracker(Node& root) {
  Explosion(root, 2.2f, PINK);
  Confetti(root, 34, 2.8f, {PINK, GOLD, VIOLET, Color::White()});
}

void FirecrackerStriped(Node& root) {
  Explosion(root, 1.9f, PINK);
  Confetti(root, 22, 2.4f, {PINK, SKY, Color::White()});
}

void RainbowRainbow(Node& root) {
  Flash(root, 9, Color::White().WithAlpha(0.5f));
  Sunburst(root, 14, GOLD.WithAlpha(0.45f));
  float delay = 0;
  // Six colours start 0.08 seconds apart, at 0 to 0.4. A ring lasts half a second, so the last
  // ends at 0.9, still within the promised second; two more colours would break that.
  for (const Color color : RainbowPalette()) {
    Shockwave(root, 18, color.WithAlpha(0.3f), delay);
    delay += 0.08f;
  }
  Sparks(root, 40, 7, RainbowPalette());
  Confetti(root, 90, 7, RainbowPalette());
}

void FlightTrail(Node& flyer) {
  ParticleSettings trail;
  trail.sprites = {Sprite::Named("board/blast/spark")};
  trail.colors = {GOLD, Color::White()};
  trail.rate = 30;
  trail.lifetime = {0.2f, 0.35f};
  trail.speed = {0.2f, 1};
  trail.size = {0.25f, 0.45f};
  trail.sizeOverLife = {{0, 1}, {1, 0.2f}};
  // Sparks stay where they were shed; in the flyer's own space they would move along with it and
  // leave no trail.
  trail.worldSpace = true;
  flyer.AddChild("Trail").SetSorting(Layer::Flights, 0).Add<ParticleEmitter>(std::move(trail));
}

void GoalLanding(Node& root) {
  Shockwave(root, 1.5f, GOLD);
  Sparks(root, 5, 0.8f, {GOLD, FIRE});
  // The parts put themselves on the Effects layer, so this has to come after they are added. It
  // reaches direct children, which is enough for a ring and an emitter.
  for (Node* part : root.Children()) part->SetSortingLayer(Layer::Flights);
}

}  // namespace Quindle::Fx
