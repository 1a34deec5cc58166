/*
 * Makes the single pieces of an effect, each a child node with a sprite or a particle emitter that
 * is set up once and then left to play. Still pictures come from one builder, and lights are the
 * same pictures switched to additive blending and their own sorting order. Particle parts start
 * from a common burst whose speed is derived from the wanted reach, then set their own sprites,
 * lifetimes and gravity. Clips address the node that holds the player with an empty path. The
 * nodes are not removed here when they have played; that falls to the owner of the root.
 */
#include "match/effects/effect_parts.h"

#include <string>

#include "platform/animation/clip_player.h"
#include "platform/animation/particles.h"
#include "platform/render/sprite_renderer.h"

namespace Quindle::Fx {
namespace {

// All lights share one order, so that any number of effects draws in three batches.
constexpr int SMOKE_ORDER = 1;
constexpr int LIGHT_ORDER = 2;
constexpr int SOLID_ORDER = 3;
constexpr float DRAG = 5;

Sprite BlastSprite(std::string_view name) { return Sprite::Named("board/blast/" + std::string(name)); }

// Drag stops a particle after speed / DRAG.
ParticleSettings Burst(int count, float reach) {
  ParticleSettings burst;
  burst.burst = count;
  // The fastest particle starts at reach * CELL * DRAG, and dividing by DRAG again gives a way of
  // `reach` cells; the slowest goes 35% as far. For a reach of 2 they come to rest between 0.7 and
  // 2 cells out. Changing DRAG alters how abruptly they slow down, not how far they get.
  burst.speed = {reach * CELL * DRAG * 0.35f, reach * CELL * DRAG};
  burst.drag = DRAG;
  return burst;
}

// Returns the emitter rather than the node, so that callers can still turn on additive blending.
ParticleEmitter& AddEmitter(Node& root, std::string name, int order, ParticleSettings settings) {
  return root.AddChild(std::move(name)).SetSorting(Layer::Effects, order).Add<ParticleEmitter>(std::move(settings));
}

}  // namespace

Palette RainbowPalette() { return {Color::Hex(0xff4b62), FIRE, GOLD, Color::Hex(0x6fea45), SKY, VIOLET}; }

Node& Picture(Node& root, std::string_view sprite, Vec2 size, Color color) {
  Node& node = root.AddChild(std::string(sprite)).SetSorting(Layer::Effects, SOLID_ORDER);
  auto& renderer = node.Add<SpriteRenderer>(BlastSprite(sprite));
  // Sizes come in as cells and are turned into world units here, so callers must not multiply by
  // CELL themselves.
  renderer.size = size * CELL;
  renderer.color = color;
  return node;
}

Node& Light(Node& root, std::string_view sprite, Vec2 size, Color color) {
  // Picture has just added the renderer, so the Get below finds one. The order moves together with
  // the blending, since lights have to share one order to be drawn as a batch.
  Node& node = Picture(root, sprite, size, color).SetSortingOrder(LIGHT_ORDER);
  node.Get<SpriteRenderer>()->additive = true;
  return node;
}

void Flash(Node& root, float size, Color color) {
  Light(root, "glow", Vec2(size), color)
      .Add<ClipPlayer>(Clip("Flash").Scale("", {{0, 0.3f}, {0.1f, 1}}).Alpha("", {{0.1f, 1}, {0.45f, 0}}));
}

void Fireball(Node& root, float size) {
  Picture(root, "flash", Vec2(size))
      .Add<ClipPlayer>(Clip("Fireball")
                           .Scale("", Curve::Linear({{0, 0.25f}, {0.08f, 0.9f}, {0.3f, 1.1f}}))
                           .Rotation("", {{0, -14}, {0.3f, 10}})
                           .Alpha("", {{0.13f, 1}, {0.3f, 0}}));
}

void Shockwave(Node& root, float size, Color color, float delay) {
  // Every key is shifted by `delay`, and the first scale is 0, so a late ring has no size when its
  // turn comes. It spreads fast and then slows, 62% after 0.16 seconds and 88% after 0.3. It ends
  // at delay + 0.5, so a delay above 0.5 would outlast the second that effects are allowed.
  Light(root, "ring", Vec2(size), color)
      .Add<ClipPlayer>(
          Clip("Shockwave")
              .Scale("", Curve::Linear({{delay, 0}, {delay + 0.16f, 0.62f}, {delay + 0.3f, 0.88f}, {delay + 0.5f, 1}}))
              .Alpha("", {{delay + 0.2f, 1}, {delay + 0.5f, 0}}));
}

void Sunburst(Node& root, float size, Color color) {
  Light(root, "sunburst", Vec2(size), color)
      .Add<ClipPlayer>(Clip("Sunburst")
                           .Scale("", {{0, 0.2f}, {0.2f, 1}})
                           .Rotation("", Curve::Linear({{0, 0}, {0.7f, -60}}))
                           .Alpha("", {{0.2f, 1}, {0.7f, 0}}));
}

void Sparks(Node& root, int count, float reach, Palette colors) {
  ParticleSettings sparks = Burst(count, reach);
  sparks.sprites = {BlastSprite("spark")};
  sparks.colors = std::move(colors);
  sparks.lifetime = {0.4f, 0.7f};
  sparks.size = {0.4f, 0.85f};
  sparks.spin = {-300, 300};
  sparks.sizeOverLife = {{0.3f, 1}, {1, 0.2f}};
  AddEmitter(root, "Sparks", LIGHT_ORDER, std::move(sparks)).additive = true;
}

void Confetti(Node& root, int count, float reach, Palette colors) {
  ParticleSettings confetti = Burst(count, reach);
  confetti.sprites = {BlastSprite("star"), BlastSprite("chip")};
  confetti.colors = std::move(colors);
  // The longest life, 0.95 seconds, is close to the one second after which the owner may destroy
  // the root; longer ones could be cut off in the air.
  confetti.lifetime = {0.6f, 0.95f};
  confetti.size = {0.2f, 0.42f};
  confetti.spin = {-500, 500};
  confetti.gravity = {0, -9};
  AddEmitter(root, "Confetti", SOLID_ORDER, std::move(confetti));
}

void Smoke(Node& root, int count, float reach) {
  ParticleSettings smoke = Burst(count, reach);
  smoke.sprites = {BlastSprite("smoke")};
  smoke.lifetime = {0.5f, 0.8f};
  // Puffs grow with the blast so that they still overlap when spread wider: a reach of 2 gives
  // sizes from 1.1 to 1.7.
  smoke.size = {0.5f + reach * 0.3f, 0.8f + reach * 0.45f};
  smoke.spin = {-70, 70};
  // Positive, against the negative pull on confetti, so smoke drifts up.
  smoke.gravity = {0, 2.5f};
  smoke.sizeOverLife = {{0, 0.4f}, {0.35f, 1}, {1, 0.5f}};
  smoke.alphaOverLife = {{0.3f, 0.85f}, {1, 0}};
  AddEmitter(root, "Smoke", SMOKE_ORDER, std::move(smoke));
}

void Rocket(Node& root, float direction) {
  constexpr float FLIGHT = 0.62f;
  Node& rocket = root.AddChild("Rocket");
  // The body is a node of its own so that mirroring and fading touch the pictures alone. The trail
  // hangs beside it under the rocket, and its sparks can outlive the faded body.
  Node& body = rocket.AddChild("Body").SetLocalScale({direction, 1});
  Light(body, "streak", {3.6f, 0.8f}, FIRE).SetLocalPosition({-1.6f * CELL, 0});
  Picture(body, "rocket", {1.5f, 0.75f});

  ParticleSettings trail;
  trail.sprites = {BlastSprite("spark")};
  trail.colors = {GOLD, Color::White(), SKY};
  trail.rate = 55;
  // Shedding stops at 0.52 seconds, and with a life of up to 0.4 the last spark is gone by 0.92.
  trail.duration = FLIGHT - 0.1f;
  trail.lifetime = {0.25f, 0.4f};
  trail.speed = {0.4f, 1.8f};
  trail.size = {0.3f, 0.6f};
  trail.worldSpace = true;
  AddEmitter(rocket, "Trail", LIGHT_ORDER, std::move(trail)).additive = true;

  // The way is speed times time, 20 * 0.62 = 12.4 units to either side. The clip's ScaleX replaces
  // the scale given to the body above, so its keys must carry `direction` too, or the left rocket
  // would turn round.
  rocket.Add<ClipPlayer>(Clip("Fly")
                             .X("", Curve::Linear({{0, 0}, {FLIGHT, direction * ROCKET_SPEED * FLIGHT}}))
                             .ScaleX("Body", {{0, 0.3f * direction}, {0.12f, direction}})
                             .Alpha("Body", {{FLIGHT - 0.15f, 1}, {FLIGHT, 0}}));
}

}  // namespace Quindle::Fx
