/*
 * Builds two small effects out of glow, ring and spark sprites. Both take their particles from one
 * shared set of settings, then add how many fly and how fast. The trail has no motion of its own
 * and sheds sparks wherever its root is moved, while the flash stays in place and plays a clip
 * that is over in 0.45 seconds.
 */
#include "level/bonus/gift_effects.h"

#include "platform/animation/clip_player.h"
#include "platform/animation/particles.h"
#include "platform/render/sprite_renderer.h"

namespace Quindle {
namespace {

void AddLight(Node& root, const char* name, const char* sprite, float size) {
  root.AddChild(name).Add<SpriteRenderer>(sprite).size = Vec2(size);
}

ParticleSettings Sparks() {
  ParticleSettings sparks;
  sparks.sprites = {Sprite::Named("level/spark")};
  sparks.colors = {Color::White(), Color::Hex(0xffe45c)};
  sparks.lifetime = {0.3f, 0.55f};
  sparks.size = {0.3f, 0.7f};
  sparks.sizeOverLife = {{0, 1}, {1, 0.2f}};
  return sparks;
}

void TrailLayout(Node& root) {
  root.SetSorting(Layer::Flights, 5);
  ParticleSettings tail = Sparks();
  tail.rate = 70;
  tail.speed = {0, 0.8f};
  // World space leaves the sparks where they were shed, so they string out behind the moving head.
  tail.worldSpace = true;
  root.Add<ParticleEmitter>(tail);
  AddLight(root, "Glow", "level/glow", 1.3f);
  AddLight(root, "Head", "level/spark", 1);
}

void FormingLayout(Node& root) {
  root.SetSorting(Layer::Effects, 5);
  AddLight(root, "Glow", "level/glow", 2.4f);
  AddLight(root, "Ring", "level/ring", 2);
  ParticleSettings burst = Sparks();
  burst.burst = 8;
  burst.speed = {2, 4};
  burst.drag = 3;
  root.Add<ParticleEmitter>(burst);
  root.Add<ClipPlayer>(Clip("Form")
                           .Alpha("Glow", {{0, 1}, {0.45f, 0}})
                           .Scale("Ring", {{0, 0.3f}, {0.4f, 1.1f}})
                           .Alpha("Ring", {{0.15f, 1}, {0.4f, 0}}));
}

}  // namespace

Prefab BonusTrail() { return {"BonusTrail", TrailLayout}; }

Prefab PowerupFormingEffect() { return {"PowerupForming", FormingLayout}; }

}  // namespace Quindle
